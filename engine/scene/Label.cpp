/*
 * Keeps a text's measured size up to date at once but puts off making its texture until a draw
 * needs it. Changes to the text or style go through restyle(), which measures again and sets
 * dirty_; draw() then swaps the texture and clears the flag. Layout code can therefore read the
 * content size right after a setter, before anything is drawn.
 */
#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size box,
                     TextAlign align) {
    TextStyle style;
    style.font = fontName;
    style.size = fontSize;
    style.box = box;
    style.align = align;
    auto* label = new Label(text, style);
    label->autorelease();
    return label;
}

Label::Label(const std::string& text, const TextStyle& style) : text_(text), shown_(text), style_(style) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    restyle();
}

Label::~Label() {
    if (texture_) texture_->release();
}

void Label::restyle() {
    dirty_ = true;
    setContentSize(Fonts::instance().measure(shown_, style_));
}

// Overwrites both strings, so a subclass that shows something other than its text must override
// this and pass its own version to setShownText().
void Label::setString(const std::string& text) {
    text_ = text;
    setShownText(text);
}

void Label::setShownText(const std::string& text) {
    if (text == shown_ && !dirty_) return;
    shown_ = text;
    restyle();
}

void Label::setFontName(const std::string& fontName) {
    style_.font = fontName;
    restyle();
}

void Label::setFontSize(float size) {
    style_.size = size;
    restyle();
}

void Label::setDimensions(Size box) {
    style_.box = box;
    restyle();
}

void Label::setHorizontalAlignment(TextAlign align) {
    style_.align = align;
    restyle();
}

Rect Label::getTextRect() const {
    const Rect lines = Fonts::instance().textExtent(shown_, style_);
    const float top = getContentSize().height;
    // Node space has y up, so lines hang from the top: 30 high in a box of 100 gives y 70, while
    // 120 high gives y -20.
    return Rect(lines.origin.x, top - lines.size.height, lines.size.width, lines.size.height);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // An early return here leaves dirty_ set, so the next draw tries again.
    if (dirty_) {
        // Text is rendered when it first shows: a long list's rows below the
        // clip cost nothing until they scroll in.
        if (!renderer.wouldShow(getContentSize(), nodeToWorld) || getDisplayedOpacity() == 0) return;
        if (texture_) texture_->release();
        // The label releases this texture without retaining it, so render() must hand over a
        // reference. A null result also clears dirty_ and is not retried until the next restyle().
        texture_ = shown_.empty() ? nullptr : Fonts::instance().render(shown_, style_);
        dirty_ = false;
    }
    if (!texture_) return;
    // The texture holds the text at its pixel size; the quad is the measured
    // size, less the room a box leaves below the text (not in the texture).
    std::uint8_t alpha = getDisplayedOpacity();
    if (alpha == 0) return;
    Color3B c = getDisplayedColor();
    Size quad = getContentSize();
    AffineTransform toDesign = nodeToWorld;
    const float textHeight = static_cast<float>(texture_->height());
    if (textHeight < quad.height) {
        AffineTransform down;
        // With a box 100 high and a texture of 30, the quad moves up by 70 and shrinks to 30,
        // which keeps the glyphs unstretched at the top.
        down.ty = quad.height - textHeight;
        toDesign = nodeToWorld.concat(down);
        quad.height = textHeight;
    }
    renderer.drawTexture(texture_, Rect(), quad, toDesign, Color4B(c.r, c.g, c.b, alpha));
}

}  // namespace engine
