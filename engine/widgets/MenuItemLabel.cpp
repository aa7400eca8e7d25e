/*
 * Wraps a label as a menu item, showing a press by scale and the disabled state by colour. The
 * constructor adopts the label and records its colour and scale; the state methods work from those
 * records, so repeated presses do not add up. fitToLabel keeps the item's content size equal to
 * the label's.
 */
#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"

namespace engine {
namespace {
constexpr float kPressedScale = 1.2f;
}

MenuItemLabel* MenuItemLabel::create(Label* label, MenuCallback callback) {
    if (!label) return nullptr;
    auto* item = new MenuItemLabel(label, std::move(callback));
    item->autorelease();
    return item;
}

MenuItemLabel::MenuItemLabel(Label* label, MenuCallback callback)
    : MenuItem(std::move(callback)), label_(label) {
    if (label_->getParent()) label_->removeFromParent(false);
    enabledColor_ = label_->getColor();
    labelScale_ = label_->getScale();
    addChild(label_);
    fitToLabel();
}

void MenuItemLabel::fitToLabel() {
    Size size = label_->getContentSize();
    setContentSize(size);
    label_->setAnchorPoint(Vec2(0.5f, 0.5f));
    label_->setPosition(size.width / 2, size.height / 2);
}

void MenuItemLabel::setString(const std::string& text) {
    label_->setString(text);
    fitToLabel();
}

void MenuItemLabel::selected() {
    MenuItem::selected();
    // A label that came with scale 0.5 grows to 0.5 * 1.2 = 0.6 and returns to 0.5 in
    // unselected().
    if (isEnabled()) label_->setScale(labelScale_ * kPressedScale);
}

void MenuItemLabel::unselected() {
    MenuItem::unselected();
    label_->setScale(labelScale_);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Without this return, disabling twice would save the disabled colour as the enabled one.
    if (enabled == isEnabled()) return;
    if (!enabled) enabledColor_ = label_->getColor();
    MenuItem::setEnabled(enabled);
    label_->setColor(enabled ? enabledColor_ : disabledColor_);
}

MenuItemFont* MenuItemFont::create(const std::string& text, MenuCallback callback, float fontSize,
                                   const std::string& fontName) {
    Label* label = Label::create(text, fontName, fontSize);
    auto* item = new MenuItemFont(label, std::move(callback));
    item->autorelease();
    return item;
}

}  // namespace engine
