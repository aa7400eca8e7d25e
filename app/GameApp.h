#pragma once
// The application object: the engine calls its hooks at launch and when the
// game goes to the background and comes back.
#include <functional>
#include <optional>

#include "engine/os/Application.h"

namespace engine {
class Scene;
}

class GameApp : public engine::Application {
public:
    using SceneBuilder = std::function<engine::Scene*()>;
    using Saver = std::function<void()>;

    // `seed` replaces the time as the random seed (for reproducible runs);
    // `firstScene` builds the scene shown at launch (an empty scene when unset);
    // `saveGame`, when set, writes the running game as the app goes to the background.
    GameApp(std::optional<long> seed, SceneBuilder firstScene, Saver saveGame = {});
    ~GameApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::optional<long> seed_;
    SceneBuilder firstScene_;
    Saver saveGame_;
};
