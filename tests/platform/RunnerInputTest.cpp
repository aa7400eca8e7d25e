// Input delivered through the runner reaches the running scene, and the
// runner's life-cycle entry points call the application's hooks.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace {

// Claims touches that begin inside its rectangle and writes what it sees.
class RecordingLayer : public engine::Layer {
public:
    // The new layer is handed to the autorelease pool, so callers do not own the pointer. The
    // tests add it to a scene at once, before any frame runs.
    static RecordingLayer* create(engine::Rect area) {
        auto* layer = new RecordingLayer(area);
        layer->autorelease();
        return layer;
    }
    bool onTouchBegan(engine::Touch* t) override {
        // Returning false leaves the touch for another layer. The rectangle is tested just here,
        // so once a touch is claimed its moves and release are recorded wherever the finger goes.
        if (!area_.containsPoint(t->getLocation())) return false;
        record("began", t);
        return true;
    }
    void onTouchMoved(engine::Touch* t) override { record("moved", t); }
    void onTouchEnded(engine::Touch* t) override { record("ended", t); }
    void onTouchCancelled(engine::Touch* t) override { record("cancelled", t); }
    void keyBackClicked() override { lines.push_back("back"); }

    std::vector<std::string> lines;

private:
    explicit RecordingLayer(engine::Rect area) : area_(area) {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    void record(const char* what, engine::Touch* t) {
        char line[64];
        std::snprintf(line, sizeof line, "%s %d %g,%g", what, t->getId(), t->getLocation().x,
                      t->getLocation().y);
        lines.push_back(line);
    }
    engine::Rect area_;
};

class RunnerInputTest : public EngineFixture {
protected:
    using Lines = std::vector<std::string>;
};

TEST_F(RunnerInputTest, TwoFingersOnTwoLayersAtOnce) {
    engine::Scene* scene = engine::Scene::create();
    RecordingLayer* left = RecordingLayer::create(engine::Rect(0, 0, 320, 960));
    RecordingLayer* right = RecordingLayer::create(engine::Rect(320, 0, 320, 960));
    scene->addChild(left);
    scene->addChild(right);
    runScene(scene);

    // The fingers overlap in time to show that each layer follows its own. Finger 2 starts at x
    // 500, outside the left area of 0 to 320, so the right layer claims it.
    touchDown(1, 100, 100);
    touchDown(2, 500, 100);
    touchMove(1, 110, 120);
    touchMove(2, 520, 140);
    touchUp(2, 520, 140);
    touchMove(1, 400, 130);  // still the left layer's finger, even over the right half
    touchUp(1, 400, 130);
    EXPECT_EQ(left->lines,
              (Lines{"began 1 100,100", "moved 1 110,120", "moved 1 400,130", "ended 1 400,130"}));
    EXPECT_EQ(right->lines, (Lines{"began 2 500,100", "moved 2 520,140", "ended 2 520,140"}));
}

TEST_F(RunnerInputTest, GesturesAndTheBackKey) {
    engine::Scene* scene = engine::Scene::create();
    RecordingLayer* layer = RecordingLayer::create(engine::Rect(0, 0, 640, 960));
    scene->addChild(layer);
    runScene(scene);

    tap(10, 20);
    // Two frames' worth of time at 60 per second gives two moves: halfway at 150,200, then the end
    // at 200,300. The release repeats that last position.
    drag(100, 100, 200, 300, 2.0f / 60);
    backKey();
    EXPECT_EQ(layer->lines, (Lines{"began 0 10,20", "ended 0 10,20", "began 0 100,100", "moved 0 150,200",
                                   "moved 0 200,300", "ended 0 200,300", "back"}));
}

TEST_F(RunnerInputTest, FramesPassedByEachGesture) {
    runScene(engine::Scene::create());
    struct Case {
        const char* name;
        std::function<void()> gesture;
        long frames;
    };
    // A press and a release cost one frame each, so a tap takes 2. A drag adds one frame per move:
    // 0.1 s is 6 moves, 6 + 2 = 8, and a drag of no length still makes 1 move, 1 + 2 = 3. The rows
    // share one runner and run in order, so touch down has to stay ahead of touch up.
    const Case cases[] = {
        {"tap", [this] { tap(1, 1); }, 2},
        {"drag 0.1 s", [this] { drag(1, 1, 5, 5, 0.1f); }, 8},
        {"drag 0 s still moves once", [this] { drag(1, 1, 5, 5, 0); }, 3},
        {"touch down", [this] { touchDown(3, 1, 1); }, 1},
        {"touch up", [this] { touchUp(3, 1, 1); }, 1},
        {"back key", [this] { backKey(); }, 1},
        {"type", [this] { typeText("a"); }, 1},
        {"wait 0.5 s", [this] { stepSeconds(0.5f); }, 30},
        {"wait 0 s", [this] { stepSeconds(0); }, 0},
    };
    for (const Case& c : cases) {
        // The counter runs on from row to row, so the difference is compared, not the total.
        long before = runner().frameCount();
        c.gesture();
        EXPECT_EQ(runner().frameCount() - before, c.frames) << c.name;
    }
}

// Counts the life-cycle calls and, as an application would, stops the director in the background
// and starts it again in front. Those two calls in the hooks are what the frame counts in the test
// below depend on.
class HookCounter : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        ++launched;
        engine::Director::instance().runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {
        ++background;
        engine::Director::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        ++foreground;
        engine::Director::instance().startAnimation();
    }
    int launched = 0, background = 0, foreground = 0;
};

TEST_F(RunnerInputTest, MinimiseAndRestoreCallTheHooksOnceAndPauseFrames) {
    auto owned = std::make_unique<HookCounter>();
    // Taken before the move, because launch receives the ownership and the counters still have to
    // be read afterwards.
    HookCounter* app = owned.get();
    ASSERT_TRUE(launch(std::move(owned)));
    EXPECT_EQ(app->launched, 1);

    runner().enterBackground();
    // A repeated call while already in the background must not reach the hook again; the same
    // holds for the foreground below.
    runner().enterBackground();
    EXPECT_EQ(app->background, 1);
    long frames = runner().frameCount();
    stepFrames(5);
    EXPECT_EQ(runner().frameCount(), frames) << "no frames while the director is stopped";

    runner().enterForeground();
    runner().enterForeground();
    EXPECT_EQ(app->foreground, 1);
    // Frames resume from the old count with no catching up for the steps asked for while stopped,
    // and the application is not launched a second time.
    stepFrames(5);
    EXPECT_EQ(runner().frameCount(), frames + 5);
    EXPECT_EQ(app->launched, 1);
}

TEST_F(RunnerInputTest, QuitEventStopsFrames) {
    runScene(engine::Scene::create());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, so the local variable may go out of scope. The runner
    // sees the quit before drawing, which is why none of the three frames asked for is counted.
    SDL_PushEvent(&quit);
    long frames = runner().frameCount();
    stepFrames(3);
    EXPECT_TRUE(runner().quitRequested());
    EXPECT_EQ(runner().frameCount(), frames);
}

TEST_F(RunnerInputTest, DirectorEndStopsAfterTheCurrentFrame) {
    engine::Scene* scene = engine::Scene::create();
    runScene(scene);
    // With a delay of 0 the callback fires inside the next frame. That frame still completes and
    // counts, and the other four of the five are not run, so the total rises by exactly 1.
    scene->scheduleOnce([](float) { engine::Director::instance().end(); }, 0, "end");
    long frames = runner().frameCount();
    stepFrames(5);
    EXPECT_TRUE(runner().quitRequested());
    EXPECT_EQ(runner().frameCount(), frames + 1);
}

}  // namespace
