#include "engine/widgets/MenuItem.h"

#include "engine/scene/Label.h"

namespace engine {

MenuItem* MenuItem::create(MenuCallback callback) {
    auto* item = new MenuItem(std::move(callback));
    item->autorelease();
    return item;
}

MenuItem::MenuItem(MenuCallback callback) : callback_(std::move(callback)) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item or replace itself: keep both alive.
    retain();
    MenuCallback callback = callback_;
    callback(this);
    release();
}

}  // namespace engine
