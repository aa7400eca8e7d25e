#pragma once
// Holds MenuItems and turns touches into taps on them. A menu takes touches
// at priority -128 (ahead of layers) and swallows the ones it claims: a touch
// that begins on an enabled, visible item. The item shows its selected state
// while the finger is on it; dragging off un-selects it, coming back selects
// it again; lifting the finger on it activates it. One finger at a time.
//
// A menu sits at (0, 0) covering the design area; its items are positioned in
// its space. It cascades opacity and colour to its items.
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

class Menu : public Layer {
public:
    static constexpr int kTouchPriority = -128;

    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    template <class... I>
    static Menu* create(MenuItem* first, I*... rest) {
        return create(std::vector<MenuItem*>{first, rest...});
    }

    // A disabled menu ignores touches; its items keep their own states.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // The item being pressed, if any.
    MenuItem* selectedItem() const { return selected_; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

protected:
    Menu();
    // The top-most enabled, visible item under the touch, or null.
    MenuItem* itemForTouch(Touch* touch);

private:
    void endTracking(bool activate);
    bool enabled_ = true;
    MenuItem* tracked_ = nullptr;   // item the current touch began on
    MenuItem* selected_ = nullptr;  // shown as selected right now
    int trackedTouch_ = -1;
};

}  // namespace engine
