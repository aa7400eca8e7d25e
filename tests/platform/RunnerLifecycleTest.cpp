// Starting, launching and shutting the runner down, repeatedly, leaves nothing behind.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/Runner.h"

namespace {

class FailingApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return false; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(RunnerLifecycle, LanguageOverrideLastsForTheRunOnly) {
    std::string before = engine::Application::deviceLanguageCode();
    platform::RunnerConfig config;
    config.language = before == "ja" ? "ko" : "ja";
    platform::Runner runner(config);
    std::string error;
    ASSERT_TRUE(runner.start(error)) << error;
    EXPECT_EQ(engine::Application::deviceLanguageCode(), config.language);
    runner.shutdown();
    EXPECT_EQ(engine::Application::deviceLanguageCode(), before);
}

TEST(RunnerLifecycle, RestartsCleanlyAndShutsDownOnce) {
    for (int round = 0; round < 2; ++round) {
        platform::Runner runner(platform::RunnerConfig{});
        std::string error;
        ASSERT_TRUE(runner.start(error)) << error;
        EXPECT_EQ(engine::Renderer::current(), runner.renderer());
        engine::Director::instance().runWithScene(engine::Scene::create());
        runner.stepFrames(2);
        EXPECT_EQ(runner.frameCount(), 2);
        runner.shutdown();
        runner.shutdown();
        EXPECT_EQ(engine::Renderer::current(), nullptr);
        EXPECT_EQ(engine::Director::instance().runningScene(), nullptr);
    }
}

TEST(RunnerLifecycle, FailedLaunchIsReported) {
    platform::Runner runner(platform::RunnerConfig{});
    std::string error;
    ASSERT_TRUE(runner.start(error)) << error;
    EXPECT_FALSE(runner.launch(std::make_unique<FailingApp>()));
    EXPECT_FALSE(runner.launch(nullptr));
}

}  // namespace
