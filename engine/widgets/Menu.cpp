/*
 * Follows one finger from press to release and turns it into a tap on a menu item. onTouchBegan
 * picks the item and claims the touch, onTouchMoved flips the item's pressed look as the finger
 * leaves and returns, and endTracking closes the press after a lift, a cancel, a disabling, a
 * removal or an exit. tracked_ stays set for the whole press, while selected_ goes null when the
 * finger moves off the item.
 */
#include "engine/widgets/Menu.h"

#include "engine/input/Touch.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

Menu* Menu::create() {
    return create(std::vector<MenuItem*>());
}

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    menu->autorelease();
    for (MenuItem* item : items)
        if (item) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void Menu::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled_) endTracking(false);
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    Vec2 local = convertToNodeSpace(touch->getLocation());
    std::vector<Node*> children = getChildren();
    // From the top of the drawing order down.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // A set tracked_ refuses a second finger until the first press has ended.
    if (!enabled_ || tracked_ || !isVisibleInTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    tracked_ = item;
    trackedTouch_ = touch->getId();
    // Holds a reference so the item outlives a removal during the press; endTracking gives it
    // back.
    tracked_->retain();
    selected_ = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracked_ || touch->getId() != trackedTouch_) return;
    // Another enabled item drawn over the tracked one counts as leaving it, since the search stops
    // at the topmost hit.
    bool onItem = itemForTouch(touch) == tracked_;
    if (onItem && !selected_) {
        selected_ = tracked_;
        tracked_->selected();
    } else if (!onItem && selected_) {
        selected_ = nullptr;
        tracked_->unselected();
    }
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracked_ || touch->getId() != trackedTouch_) return;
    endTracking(itemForTouch(touch) == tracked_);
}

void Menu::onTouchCancelled(Touch* touch) {
    if (!tracked_ || touch->getId() != trackedTouch_) return;
    endTracking(false);
}

void Menu::endTracking(bool activate) {
    MenuItem* item = tracked_;
    if (!item) return;
    // State is cleared before the item is called: a callback that disables the menu or removes the
    // item comes back here, finds tracked_ null and returns, so the reference is released once.
    tracked_ = nullptr;
    selected_ = nullptr;
    trackedTouch_ = -1;
    item->unselected();
    // The item is still ours to activate only if it was not taken away meanwhile.
    if (activate && enabled_ && item->getParent() == this && item->isVisible()) item->activate();
    item->Ref::release();
}

void Menu::onExit() {
    endTracking(false);
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child && child == tracked_) endTracking(false);
    Layer::removeChild(child, cleanup);
}

}  // namespace engine
