/*
 * Sets up the director, writes the demo images and starts the home scene, then pauses and resumes
 * animation and music together as the app leaves and returns.
 */
#include "platform/demo/DemoApp.h"

#include "engine/audio/Audio.h"
#include "engine/os/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/demo/DemoArt.h"
#include "platform/demo/DemoScenes.h"

namespace platform::demo {

bool DemoApp::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::instance();
    director.setDesignSize(engine::Size(640, 960));
    director.setAnimationInterval(1.0 / 60);
    std::string folder = engine::FileUtils::instance().writablePath();
    // Must come before createHomeScene(), which loads these files. The result can be ignored
    // because the scenes cope with missing images.
    writeDemoArt(folder);
    director.runWithScene(createHomeScene(folder));
    return true;
}

void DemoApp::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    engine::Audio::instance().pauseBackgroundMusic();
}

void DemoApp::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::Audio::instance().resumeBackgroundMusic();
}

}  // namespace platform::demo
