#pragma once
// The phone's screen: one full-screen window at the display's own size, the
// 640 x 960 design area scaled into it like the desktop window's. Built on
// SDL's generic API only, so it runs (and is tested) on the desktop too; on
// a phone SDL's activity owns the surface it draws into.
#include <string>
#include <utility>

#include "platform/WindowBackend.h"

namespace platform {

class MobileBackend : public WindowBackend {
public:
    explicit MobileBackend(std::string title) : WindowBackend(std::move(title), 0, 0) {}

    // Call before SDL_Init: the hints a phone's SDL reads at start (portrait,
    // the back key for the game, events while paused instead of blocking).
    static void setHints();

    bool open(std::string& error) override;
};

}  // namespace platform
