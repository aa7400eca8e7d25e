#pragma once
// The bottom bar: five button slots over a translucent bar. A tapped button
// never calls its screen: the bar posts "MENU" with the button's name, and
// every living screen hears it.
#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

class MenuLayer : public engine::Layer {
public:
    static constexpr int kSlotCount = 5;
    static constexpr int kBackgroundTag = 100;
    static constexpr int kMenuTag = 101;
    static constexpr int kFirstButtonTag = 102;  // slot s is the menu's child 102 + s

    static MenuLayer* create();

    // Puts a captioned button into the slot. A button already there leaves
    // on the next frame, so a button may replace itself from its own callback.
    void SetMenuButton(int slot, const char* caption, const char* name);
    void SetMenuButtonVisible(int slot, bool shown);
    // A disabled button is drawn at opacity 64.
    void SetMenuButtonEnable(int slot, bool enabled);
    // While the slot's button is disabled, a tap on it shows the reason
    // (asked for at the tap). Setting the slot's button anew forgets it.
    void SetMenuButtonRefusal(int slot, std::function<std::string()> reason);
    void Enable(bool enabled);
    // The callback of every button: posts "MENU" with the slot's name.
    void menuButtonPush(engine::Ref* sender);
    void RemoveButton(engine::Node* oldButton);

    engine::Menu* GetMenu() const { return menu_; }
    engine::MenuItem* GetButton(int slot) const;
    // The name the slot's button posts; empty when none was set.
    std::string GetButtonName(int slot) const;

    static constexpr int SlotX(int slot) { return 66 + 127 * slot; }

protected:
    MenuLayer() = default;
    bool init();

private:
    engine::Menu* menu_ = nullptr;  // child
    std::string names_[kSlotCount];
    bool named_[kSlotCount] = {};
    engine::MenuItem* refusals_[kSlotCount] = {};  // children of the menu
};
