#pragma once
// Runs the engine offscreen for a test, like the launcher with a script: the
// build's assets, a fresh writable folder per test, 1/60 s frames, and the
// same gestures as the script language. Every test program can use it:
//
//   #include "tests/support/EngineFixture.h"
//   class MyScreenTest : public EngineFixture {};
//   TEST_F(MyScreenTest, OpensOnTap) {
//       runScene(MyScreen::scene());
//       tap(320, 200);
//       stepSeconds(0.6f);
//       EXPECT_NE(findLabelWithText("Done"), nullptr);
//   }
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Types.h"
#include "engine/os/Application.h"
#include "platform/Runner.h"
#include "platform/ScriptPlayer.h"

namespace engine {
class Label;
class Node;
class Scene;
}  // namespace engine

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    // Changes the runner's set-up before it starts (offscreen, the build's assets, a fresh folder).
    virtual void configure(platform::RunnerConfig&) {}
    // Ends every scene, clears caches and notifications, closes SDL and
    // removes the writable folder, so tests do not leak into each other.
    void TearDown() override;

    // Hands the application to the runner and calls its launch hook; the
    // first frame is drawn after a successful launch.
    bool launch(std::unique_ptr<engine::Application> app);
    // Runs `scene` as the first (or next) scene and draws one frame.
    void runScene(engine::Scene* scene);

    void stepFrames(int frames);
    // Frames that update but do not draw (see Runner::setHeadless).
    void setHeadless(bool headless);
    void stepSeconds(float seconds);  // round(seconds * 60) frames

    // Gestures as in scripts: each lets one frame pass after its last event.
    void tap(float x, float y);
    void drag(float x1, float y1, float x2, float y2, float seconds = 0.25f);
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void backKey();
    void typeText(const std::string& utf8);
    void backspace();
    void enter();

    // Searches the running scene depth first (the incoming scene during a fade).
    engine::Node* findByTag(int tag) const;
    std::vector<engine::Node*> findAllByTag(int tag) const;
    // The text of a label; empty for anything else (or null).
    static std::string labelText(engine::Node* node);
    engine::Label* findLabelWithText(const std::string& text) const;
    // The scene being shown: the running scene, or the incoming one during a fade.
    engine::Scene* shownScene() const;

    // The last frame's colour at a design-space point (origin bottom left).
    engine::Color4B pixelAt(float x, float y) const;
    bool screenshot(const std::string& path);
    // Writes a PNG of one colour into the writable folder and returns its full path.
    std::string makeImage(const std::string& name, int width, int height, engine::Color4B color);

    const std::string& writablePath() const { return writablePath_; }
    platform::Runner& runner() { return *runner_; }

    // Log lines written since set-up.
    engine::LogCapture log;

private:
    std::string writablePath_;
    std::unique_ptr<platform::Runner> runner_;
    std::unique_ptr<platform::ScriptPlayer> player_;
};
