#pragma once
// What the launcher was asked to do. Header-only on purpose: the game's
// application object reads it (the seed) without linking the platform layer.
#include <optional>
#include <string>

namespace platform {

struct LaunchOptions {
    bool offscreen = false;
    bool window = false;       // --window: show a window even with --script
    bool mobile = false;       // --mobile: the phone's full-screen backend (a window)
    std::string dataDir;       // writable folder
    std::string assetsDir;     // asset tree
    std::optional<long> seed;  // random seed; unset: seed from the time
    std::string scriptFile;    // empty: interactive
    std::string language;      // device language override; empty: the locale's
    bool help = false;

    // Window unless offscreen was asked for, or a script runs without --window.
    bool useOffscreen() const { return offscreen || (!scriptFile.empty() && !window && !mobile); }

    // The options of this run, filled in by the launcher before the game starts.
    static LaunchOptions& current() {
        static LaunchOptions options;
        return options;
    }
};

}  // namespace platform
