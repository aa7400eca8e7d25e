#include "platform/PhoneLauncher.h"

#include <SDL.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/os/FileUtils.h"
#include "platform/Runner.h"

namespace platform {
namespace {

// The first preferred language's code ("ko", "ja", ...); empty when the system says none.
std::string preferredLanguage() {
    std::string code;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales && locales[0].language) code = locales[0].language;
    SDL_free(locales);
    return code;
}

std::string takeSdlPath(char* path) {
    std::string text = path ? path : "";
    SDL_free(path);
    return text;
}

}  // namespace

int phoneMain(const ApplicationFactory& makeApp) {
    RunnerConfig config;
    config.offscreen = false;
    config.mobile = true;
    config.language = preferredLanguage();
#ifdef __ANDROID__
    // The assets are packed in the APK, where SDL finds them by their names.
    engine::FileUtils::instance().setAssetRoot("");
    const char* internal = SDL_AndroidGetInternalStoragePath();
    config.writablePath = internal ? internal : "";
#else
    // Elsewhere the assets sit beside the program and the folder is the user's own.
    config.assetRoot = takeSdlPath(SDL_GetBasePath()) + "assets";
    config.writablePath = takeSdlPath(SDL_GetPrefPath("quorvik", "Brenvale"));
#endif
    if (config.writablePath.empty()) {
        engine::log("No writable folder: %s", SDL_GetError());
        return 1;
    }

    LaunchOptions options;
    options.mobile = true;
    options.dataDir = config.writablePath;
    options.language = config.language;
    LaunchOptions::current() = options;

    Runner runner(config);
    std::string error;
    if (!runner.start(error)) {
        engine::log("The game cannot start: %s", error.c_str());
        return 1;
    }
    if (!runner.launch(makeApp(options))) {
        engine::log("The game failed to start");
        runner.shutdown();
        return 1;
    }
    runner.runInteractive();
    runner.shutdown();
    return 0;
}

}  // namespace platform
