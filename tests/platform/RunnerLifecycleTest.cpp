// Starting, launching and shutting the runner down, repeatedly, leaves nothing behind.
#include <gtest/gtest.h>

#include "engine/os/Application.h"
#include "engine/os/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "platform/Runner.h"

namespace {

// An app that refuses to start. Its launch result is what matters here, so the other two hooks do
// nothing.
class FailingApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return false; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(RunnerLifecycle, LanguageOverrideLastsForTheRunOnly) {
    std::string before = engine::Application::deviceLanguageCode();
    platform::RunnerConfig config;
    // The override must differ from the device's language, or both checks below would pass without
    // any override: a "ja" device gets "ko", any other gets "ja".
    config.language = before == "ja" ? "ko" : "ja";
    platform::Runner runner(config);
    std::string error;
    ASSERT_TRUE(runner.start(error)) << error;
    EXPECT_EQ(engine::Application::deviceLanguageCode(), config.language);
    runner.shutdown();
    // The runner is still in scope here, so it is shutdown() that must restore the language, not
    // the destructor.
    EXPECT_EQ(engine::Application::deviceLanguageCode(), before);
}

TEST(RunnerLifecycle, RestartsCleanlyAndShutsDownOnce) {
    // The second round starts a new runner in the same process, so state left by the first in the
    // Director or the current renderer would show up here.
    for (int round = 0; round < 2; ++round) {
        platform::Runner runner(platform::RunnerConfig{});
        std::string error;
        ASSERT_TRUE(runner.start(error)) << error;
        EXPECT_EQ(engine::Renderer::current(), runner.renderer());
        engine::Director::instance().runWithScene(engine::Scene::create());
        runner.stepFrames(2);
        // The count belongs to the runner, so the second round also expects 2, not 4.
        EXPECT_EQ(runner.frameCount(), 2);
        runner.shutdown();
        // A repeated shutdown must be harmless.
        runner.shutdown();
        EXPECT_EQ(engine::Renderer::current(), nullptr);
        EXPECT_EQ(engine::Director::instance().runningScene(), nullptr);
    }
}

// Headless frames run the scene's clock but draw nothing, and the renderer
// is current again between them (a screenshot still draws).
TEST(RunnerLifecycle, HeadlessFramesUpdateWithoutDrawing) {
    platform::Runner runner(platform::RunnerConfig{});
    std::string error;
    ASSERT_TRUE(runner.start(error)) << error;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create(engine::Color4B(200, 10, 10, 255)));
    engine::Director::instance().runWithScene(scene);
    runner.stepFrames(1);
    EXPECT_GT(runner.renderer()->drawCalls(), 0);

    runner.setHeadless(true);
    // The Director is shared by the whole process and may have counted frames in earlier tests, so
    // the check compares with this starting value.
    const std::uint64_t frames = engine::Director::instance().frameCount();
    runner.renderer()->beginFrame();  // resets the draw count
    runner.stepFrames(3);
    EXPECT_EQ(engine::Director::instance().frameCount(), frames + 3) << "the scene still runs";
    EXPECT_EQ(runner.renderer()->drawCalls(), 0) << "nothing was drawn";
    EXPECT_EQ(engine::Renderer::current(), runner.renderer());
    // Drawing must come back once headless is switched off, with the same runner and scene.
    runner.setHeadless(false);
    runner.stepFrames(1);
    EXPECT_GT(runner.renderer()->drawCalls(), 0);
}

TEST(RunnerLifecycle, FailedLaunchIsReported) {
    platform::Runner runner(platform::RunnerConfig{});
    std::string error;
    ASSERT_TRUE(runner.start(error)) << error;
    EXPECT_FALSE(runner.launch(std::make_unique<FailingApp>()));
    // This second call uses the runner whose launch has just failed, so it also shows that a null
    // app is refused with false after such a failure.
    EXPECT_FALSE(runner.launch(nullptr));
}

}  // namespace
