#pragma once
// One panel of a list: an image with a check mark and an enabled state.
#include <cstdint>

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
    // A disabled panel ignores taps (its list may say why). It stays a whole
    // card so that its text keeps reading against it: its pictures fade to
    // opacity 64 and its texts to kDisabledTextOpacity.
    void Enable(bool enabled);
    bool IsEnabled() const { return enabled_; }

    static constexpr int kCheckMarkTag = 0;
    static constexpr std::uint8_t kDisabledPictureOpacity = 64;
    // Dark text at this opacity on the light cards still stands out 4.5:1.
    static constexpr std::uint8_t kDisabledTextOpacity = 150;
    // A row of two lines (the LIST_PANEL image): each line stands by its foot
    // inside the panel's frame, descenders included.
    static constexpr int kTopFoot = 35, kBottomFoot = 6;

protected:
    BaseListPanel() = default;

private:
    bool checked_ = false;
    bool enabled_ = true;
};
