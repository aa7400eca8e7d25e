/*
 * Measures and builds text labels that wrap only when the text is wider than its room; both
 * functions use the same one-line test, so a height measured beforehand matches the label added
 * later.
 */
#include "screens/tree/WrappedText.h"

#include "engine/render/Fonts.h"
#include "engine/scene/Label.h"
#include "ui/NodeHelpers.h"

namespace tree {

namespace {

// Measured without a box, so this is the unbroken width; a text exactly as wide as the room still
// fits.
bool FitsOnOneLine(const std::string& text, int width, int fontSize) {
    engine::TextStyle style;
    style.size = static_cast<float>(fontSize);
    return engine::Fonts::instance().measure(text, style).width <= width;
}

}  // namespace

float WrappedHeight(const std::string& text, int width, int fontSize) {
    engine::TextStyle style;
    style.size = static_cast<float>(fontSize);
    // Only the width is limited; the 0 leaves the height to the number of lines.
    if (!FitsOnOneLine(text, width, fontSize)) style.box = engine::Size(static_cast<float>(width), 0);
    return engine::Fonts::instance().measure(text, style).height;
}

engine::Label* AddWrapped(engine::Node* parent, const std::string& text, int x, int top, int width, int fontSize,
                          engine::Color3B color) {
    LabelDef def(text.c_str());
    def.At(x, top).FontSize(fontSize).Color(color);
    if (!FitsOnOneLine(text, width, fontSize)) def.Box(width, 0, engine::TextAlign::Left);
    engine::Label* label = CreateLabel(parent, def);
    if (label) label->setAnchorPoint(engine::Vec2(0, 1));
    return label;
}

}  // namespace tree
