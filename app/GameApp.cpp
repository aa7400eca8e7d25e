#include "app/GameApp.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include "app/GameSetting.h"
#include "app/Leftovers.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// The fonts the build copies into the assets (cmake/Fonts.cmake): each
// language's own, and all three for characters one of them lacks.
void useShippedFonts() {
    engine::Fonts::instance().setBundledFonts({{"ko", "fonts/NanumGothic.ttf"},
                                               {"ja", "fonts/VL-Gothic-Regular.ttf"},
                                               {"en", "fonts/DejaVuSans.ttf"}});
}

}  // namespace

GameApp::GameApp(std::optional<long> seed, SceneBuilder firstScene, Saver saveGame)
    : seed_(seed), firstScene_(std::move(firstScene)), saveGame_(std::move(saveGame)) {}

GameApp::~GameApp() {
    engine::Audio::instance().end();
}

bool GameApp::applicationDidFinishLaunching() {
    srand48(seed_ ? *seed_ : static_cast<long>(time(nullptr)));
    useShippedFonts();

    // Temporaries of a write that a kill cut short are of no use to anyone.
    leftovers::RemoveFromWritableFolder();

    GameSetting* setting = GameSetting::getInstance();
    const bool present = setting->IsLoadable();
    if (!present || !setting->Load()) {
        // First start: the file exists from now on. A file that holds no
        // settings (and no previous copy that does) is replaced by the
        // defaults rather than tripped over at every start.
        if (present) engine::log("setting.json unreadable: written anew with the defaults");
        setting->Init();
        setting->Save();
    }

    // The platform hands the director its view; show-all scaling of the
    // design area is the view's fixed policy.
    engine::Director& director = engine::Director::instance();
    director.setDesignSize(engine::Size(640, 960));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60);

    engine::Scene* scene = firstScene_ ? firstScene_() : engine::Scene::create();
    if (!scene) {
        engine::log("Scene create Failed!\n");
        return true;
    }
    director.runWithScene(scene);
    return true;
}

void GameApp::applicationDidEnterBackground() {
    // First, while nothing else happens: the app may not come back.
    if (saveGame_) saveGame_();
    engine::Director::instance().stopAnimation();
    engine::Audio::instance().pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::Audio::instance().resumeBackgroundMusic();
}
