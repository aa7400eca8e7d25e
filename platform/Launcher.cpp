/*
 * Takes a run from its command line to an exit code. launcherMain parses the arguments, answers a
 * parse error or a help request by itself, and otherwise stores the options in
 * LaunchOptions::current() and passes them to launch. There the script, folders, language and
 * display are checked in that order before a Runner starts SDL and receives the application built
 * by makeApp. A ScriptPlayer or the interactive loop then drives that runner until it is shut
 * down.
 */
#include "platform/Launcher.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/Runner.h"
#include "platform/Script.h"
#include "platform/ScriptPlayer.h"

namespace platform {
namespace {

// A variable set to an empty string counts as unset, so DISPLAY="" alone gives false.
bool hasDisplay() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // An explicit SDL driver (dummy, offscreen, kmsdrm...) is the user's choice; let SDL try it.
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

// The folders must be usable before the game starts: a game that cannot save
// would otherwise lose the player's progress without a word.
bool checkFolders(const LaunchOptions& options, const std::string& program, const AppNeeds& needs) {
    // The error_code overloads keep the filesystem calls from throwing. The code itself is not
    // read: a folder that is missing or cannot be examined simply answers false.
    std::error_code ec;
    if (!std::filesystem::is_directory(options.assetsDir, ec)) {
        std::fprintf(stderr, "%s: the asset folder %s does not exist (give it with --assets DIR)\n",
                     program.c_str(), options.assetsDir.c_str());
        return false;
    }
    // Another folder given by mistake would start a game without a single text or table.
    for (const std::string& file : needs.assetFiles) {
        // The two strings are joined as they stand, so the separator has to come from one of them:
        // "/game/assets" needs "/table.txt".
        if (std::filesystem::is_regular_file(options.assetsDir + file, ec)) continue;
        std::fprintf(stderr,
                     "%s: the asset folder %s holds no game data (%s is missing; give the game's assets with "
                     "--assets DIR)\n",
                     program.c_str(), options.assetsDir.c_str(), file.c_str());
        return false;
    }
    // The result is left to the next check, since a folder that already exists is no error. Making
    // files in a folder takes both write and search permission, hence W_OK with X_OK.
    std::filesystem::create_directories(options.dataDir, ec);
    if (!std::filesystem::is_directory(options.dataDir, ec) ||
        access(options.dataDir.c_str(), W_OK | X_OK) != 0) {
        std::fprintf(stderr, "%s: cannot use %s as the writable folder (give another with --data-dir DIR)\n",
                     program.c_str(), options.dataDir.c_str());
        return false;
    }
    return true;
}

void explainNoWindow(const std::string& program, const std::string& reason) {
    std::fprintf(stderr,
                 "%s: %s\n"
                 "Run it offscreen instead, for example:\n"
                 "  %s --offscreen --script tools/scripts/smoke.txt\n",
                 program.c_str(), reason.c_str(), program.c_str());
}

// A --lang the application has no texts in is said, not silently replaced.
void checkLanguage(const LaunchOptions& options, const std::string& program, const AppNeeds& needs) {
    if (options.language.empty() || needs.languages.empty()) return;
    std::string known;
    for (const std::string& code : needs.languages) {
        if (code == options.language) return;
        // The separator goes before each code but the first, so "en" and "ko" give "en, ko".
        known += (known.empty() ? "" : ", ") + code;
    }
    std::fprintf(stderr, "%s: the game has no language '%s' (it has %s); it falls back to '%s' as for such a device\n",
                 program.c_str(), options.language.c_str(), known.c_str(), needs.fallbackLanguage.c_str());
}

}  // namespace

int launch(const LaunchOptions& options, const std::string& program, const ApplicationFactory& makeApp,
           const AppNeeds& needs) {
    // A bad script is refused before anything opens.
    Script script;
    if (!options.scriptFile.empty()) {
        script = loadScript(options.scriptFile);
        if (!script.ok()) {
            for (const std::string& error : script.errors) std::fprintf(stderr, "%s\n", error.c_str());
            std::fprintf(stderr, "%s: the script was not run\n", program.c_str());
            return 1;
        }
    }
    if (!checkFolders(options, program, needs)) return 1;
    checkLanguage(options, program, needs);
    bool offscreen = options.useOffscreen();
    // An offscreen run skips this test, so a script without --window or --mobile also works on a
    // machine with no display.
    if (!offscreen && !hasDisplay()) {
        explainNoWindow(program,
                        "no display found (DISPLAY and WAYLAND_DISPLAY are unset), so no window can open");
        return 1;
    }

    RunnerConfig config;
    config.offscreen = offscreen;
    config.mobile = options.mobile;
    config.assetRoot = options.assetsDir;
    config.writablePath = options.dataDir;
    config.language = options.language;
    Runner runner(config);
    std::string error;
    if (!runner.start(error)) {
        if (offscreen) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
        } else {
            explainNoWindow(program, error);
        }
        return 1;
    }
    // The early return needs no explicit shutdown, because the destructor of the local runner does
    // it.
    if (!runner.launch(makeApp(options))) {
        std::fprintf(stderr, "%s: the application failed to start\n", program.c_str());
        return 1;
    }

    int status = 0;
    if (!options.scriptFile.empty()) {
        // The first scene is on screen before the first command.
        runner.stepFrames(1);
        ScriptPlayer player(runner);
        // A script that fails changes only the exit code; the shutdown below still runs.
        if (!player.play(script)) status = 1;
    } else {
        runner.runInteractive();
    }
    runner.shutdown();
    return status;
}

int launcherMain(int argc, char** argv, const std::string& defaultAssets, const ApplicationFactory& makeApp,
                 const AppNeeds& needs) {
    std::string program = argc > 0 && argv[0] ? argv[0] : "brenvale";
    // The program name is left out. With argc 0 both ends of the range are argv, which gives an
    // empty list instead of stepping past the end.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    CommandLineResult parsed = parseCommandLine(args, defaultAssets);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\nTry '%s --help'.\n", program.c_str(), parsed.error.c_str(),
                     program.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(usageText(program).c_str(), stdout);
        return 0;
    }
    // This must come before launch, so that code reading current() while the application is built
    // or started sees this run's options.
    LaunchOptions::current() = parsed.options;
    return launch(parsed.options, program, makeApp, needs);
}

}  // namespace platform
