#pragma once
// TrueType text. The content size is the text's real measured size (the box
// when one is given); the texture is rendered lazily, on the first draw after
// the text or style changed that puts it on screen (not clipped away, not
// fully transparent). White glyphs are tinted by the label's colour.
#include <string>

#include "engine/render/Fonts.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

class Label : public Node {
public:
    // An empty font name picks the default font for the current language.
    // box 0 x 0: one line as wide as the text; a width wraps the text at it.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         Size box = Size(), TextAlign align = TextAlign::Left);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return style_.font; }
    void setFontSize(float size);
    float getFontSize() const { return style_.size; }
    void setDimensions(Size box);
    Size getDimensions() const { return style_.box; }
    void setHorizontalAlignment(TextAlign align);
    TextAlign getHorizontalAlignment() const { return style_.align; }

    // Where the text's lines lie in node space (origin bottom left, as the
    // content size): at the top of a box, and below its bottom when the box
    // is too short for them (that part is not drawn).
    Rect getTextRect() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Label(const std::string& text, const TextStyle& style);
    ~Label() override;
    // What is measured and drawn; subclasses may show something other than getString().
    void setShownText(const std::string& text);
    const std::string& shownText() const { return shown_; }

private:
    void restyle();
    std::string text_;
    std::string shown_;
    TextStyle style_;
    Texture* texture_ = nullptr;  // owned reference
    bool dirty_ = true;
};

}  // namespace engine
