// The game as the launcher starts it (settings, texts, the scene table),
// offscreen, with its writable folder in a fresh temporary folder, for the
// benchmarks that drive whole screens. The main screen saves when it opens:
// on a memory file system the figures are the game's, not the disk's fsync.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/GameApp.h"
#include "app/GameState.h"
#include "engine/base/Log.h"
#include "platform/Runner.h"
#include "screens/front/Logo.h"

namespace bench {

class RunningGame {
public:
    // Starts the game past its logo; false (with the reason on stderr) when
    // the folder or the offscreen runner cannot be made.
    bool start(const std::string& name) {
        const bool shm = access("/dev/shm", W_OK | X_OK) == 0;
        std::string templ = std::string(shm ? "/dev/shm" : "/tmp") + "/brenvale-bench-" + name + "-XXXXXX";
        if (!mkdtemp(templ.data())) return false;
        folder_ = templ + "/";
        platform::RunnerConfig config;
        config.offscreen = true;
        config.assetRoot = BRENVALE_TEST_ASSETS;
        config.writablePath = folder_;
        config.language = "en";
        runner_.emplace(config);
        std::string error;
        if (!runner_->start(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
        engine::setLogEcho(false);
        runner_->launch(std::make_unique<GameApp>(7L, [] { return Logo::scene(); }));
        runner_->stepFrames(30);
        return true;
    }

    platform::Runner& runner() { return *runner_; }

    ~RunningGame() {
        if (runner_) {
            GameState::getInstance()->DeleteGame();
            runner_->shutdown();
        }
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }

private:
    std::string folder_;
    std::optional<platform::Runner> runner_;
};

}  // namespace bench
