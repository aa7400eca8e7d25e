// The phone's entry: SDL's Java activity loads libbrenvale.so and calls
// SDL_main on its own thread. The Java host of the save transfer is found
// by the library's load hook (jni/JniHost.cpp).
#include <SDL_main.h>

#include <memory>

#include "app/GameApp.h"
#include "platform/PhoneLauncher.h"
#include "screens/BackgroundSave.h"
#include "screens/front/Logo.h"

int SDL_main(int, char*[]) {
    return platform::phoneMain([](const platform::LaunchOptions& options) {
        return std::make_unique<GameApp>(options.seed, [] { return Logo::scene(); },
                                         screens::SaveBeforeBackground);
    });
}
