#pragma once
// The game's run on a phone, as SDL's activity starts it (SDL_main, on the
// activity's own thread): the full-screen backend, the assets where the
// platform keeps them, the app's own writable folder and the device's
// language, then frames until the activity ends.
#include "platform/Launcher.h"

namespace platform {

// Returns 0 after a normal end, 1 when the game could not start (the reason is logged).
int phoneMain(const ApplicationFactory& makeApp);

}  // namespace platform
