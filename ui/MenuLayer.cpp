/*
 * Keeps a row of button slots in one menu and announces taps through the notification center. A
 * slot is tied to its button only by the tag, 102 plus the slot number, so lookup, replacement and
 * the tap callback all depend on that tag. Names and refusals are kept beside it in arrays with
 * the same index, and an index out of range is ignored everywhere.
 */
#include "ui/MenuLayer.h"
#include "ui/CreateScreen.h"

#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "ui/NodeHelpers.h"
#include "ui/Refusal.h"

namespace {

bool ValidSlot(int slot) {
    return slot >= 0 && slot < MenuLayer::kSlotCount;
}

}  // namespace

MenuLayer* MenuLayer::create() {
    return CreateScreen(new MenuLayer(), &MenuLayer::init);
}

bool MenuLayer::init() {
    int width = static_cast<int>(engine::Director::instance().winSize().width);
    // The bar picture is decoration: without it the buttons still work.
    if (engine::Sprite* bar =
            CreateSprite(this, SpriteDef(GameState::getInstance()->GetResource("STATUS_BAR"))
                                   .At(width / 2, 50)
                                   .Tag(kBackgroundTag))) {
        bar->setOpacity(128);
    }
    menu_ = engine::Menu::create();
    // The other methods use menu_ without a check, so the layer must not come to life without it.
    if (!menu_) return false;
    // With the menu at the origin, button positions are also positions in the layer.
    menu_->setPosition(0, 0);
    addChild(menu_, 0, kMenuTag);
    return true;
}

engine::MenuItem* MenuLayer::GetButton(int slot) const {
    if (!ValidSlot(slot)) return nullptr;
    // Slot 2 is looked up as tag 104; an empty slot gives null.
    return dynamic_cast<engine::MenuItem*>(menu_->getChildByTag(kFirstButtonTag + slot));
}

std::string MenuLayer::GetButtonName(int slot) const {
    return ValidSlot(slot) && named_[slot] ? names_[slot] : std::string();
}

void MenuLayer::SetMenuButton(int slot, const char* caption, const char* name) {
    if (!ValidSlot(slot)) return;
    if (engine::MenuItem* old = GetButton(slot)) {
        // The old button may be the one whose callback is running: it goes on
        // the next frame. Untagged now, so the slot already means the new one.
        old->setTag(-1);
        // The reference is captured by the action, so the old button stays alive until
        // RemoveButton has looked at its parent.
        engine::RefPtr<engine::Node> keep(old);
        runAction(
            engine::Sequence::create(engine::DelayTime::create(0),
                                     engine::CallFunc::create([this, keep] { RemoveButton(keep.get()); })));
    }
    // A null name is stored as an empty one and still counts as set, so a tap posts it.
    names_[slot] = name ? name : "";
    named_[slot] = true;
    // Clears the refusal of the old button before the new one takes its place.
    SetMenuButtonRefusal(slot, nullptr);
    // Slot 0 is centred at x = 66, slot 4 at 66 + 127 * 4 = 574.
    CreateTextMenuItem(menu_, MenuItemDef(GameState::getInstance()->GetResource("MENU_BUTTON"))
                                  .Caption(caption)
                                  .At(SlotX(slot), 50)
                                  .Color(engine::Color3B(0, 0, 0))
                                  .OnTap(this, &MenuLayer::menuButtonPush)
                                  .Tag(kFirstButtonTag + slot));
}

void MenuLayer::SetMenuButtonVisible(int slot, bool shown) {
    if (engine::MenuItem* button = GetButton(slot)) button->setVisible(shown);
    // A hidden button's place takes no taps, not even to say why.
    if (ValidSlot(slot) && refusals_[slot]) refusals_[slot]->setVisible(shown);
}

void MenuLayer::SetMenuButtonEnable(int slot, bool enabled) {
    if (engine::MenuItem* button = GetButton(slot)) {
        button->setEnabled(enabled);
        button->setOpacity(enabled ? 255 : 64);
    }
}

void MenuLayer::SetMenuButtonRefusal(int slot, std::function<std::string()> reason) {
    if (!ValidSlot(slot)) return;
    // The previous refusal goes in every case, so passing an empty reason just clears it. A new
    // one needs a button in the slot, so set the button first.
    if (refusals_[slot]) menu_->removeChild(refusals_[slot], true);
    refusals_[slot] = nullptr;
    engine::MenuItem* button = GetButton(slot);
    if (!button || !reason) return;
    // The button is found by its slot at each call instead of being captured, so no pointer to a
    // replaced button is kept. The layer's parent is used if it has one by now, else the layer
    // itself.
    refusals_[slot] = refusal::Explain(button, getParent() ? getParent() : this, std::move(reason),
                                       [this, slot] { return GetButton(slot); });
}

void MenuLayer::Enable(bool enabled) {
    menu_->setEnabled(enabled);
}

void MenuLayer::menuButtonPush(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // Tag 104 gives slot 2. A replaced button has tag -1, which falls outside the slots, so its
    // late taps are dropped.
    int slot = button->getTag() - kFirstButtonTag;
    if (!ValidSlot(slot) || !named_[slot]) return;
    std::string name = names_[slot];  // observers may set the slot anew
    engine::NotificationCenter::instance().postNotification("MENU", name);
}

void MenuLayer::RemoveButton(engine::Node* oldButton) {
    // A button that has already left the menu is left alone.
    if (oldButton && oldButton->getParent() == menu_) menu_->removeChild(oldButton, true);
}
