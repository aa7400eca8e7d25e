#pragma once
// One panel of a list: an image with a check mark and an enabled state.
#include "engine/scene/Sprite.h"

class BaseListPanel : public engine::Sprite {
public:
    // Sets up the panel with its background image (a file name used as it is).
    virtual bool init(const char* imageFile);
    // The data object the panel shows.
    virtual void* GetData() = 0;

    // Toggles the check mark; true when the panel is now checked.
    bool Check();
    bool IsChecked() const { return checked_; }
    // A disabled panel is drawn at opacity 64, children included, and ignores taps.
    void Enable(bool enabled);
    bool IsEnabled() const { return enabled_; }

    static constexpr int kCheckMarkTag = 0;

protected:
    BaseListPanel() = default;

private:
    bool checked_ = false;
    bool enabled_ = true;
};
