#include "platform/MobileBackend.h"

#include <SDL.h>

namespace platform {

void MobileBackend::setHints() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    // The back key reaches the game (the title asks before it quits) instead of ending the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A paused app keeps getting its events, so the game saves on the way
    // into the background on its own thread, not after it comes back.
    SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

bool MobileBackend::open(std::string& error) {
    close();
    // The display's own size from the start: a window made smaller first and
    // grown to full screen may keep its first size's drawable on some systems.
    SDL_DisplayMode display{};
    if (SDL_GetDesktopDisplayMode(0, &display) != 0 || display.w <= 0 || display.h <= 0) {
        display.w = 640;
        display.h = 960;
    }
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, display.w,
                               display.h, SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot open the full-screen window: ") + SDL_GetError();
        return false;
    }
    return makeRenderer(error);
}

}  // namespace platform
