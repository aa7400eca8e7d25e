// The window backend end to end, on SDL's dummy video driver: SDL events
// pumped by the runner become touches in design space, minimise/restore
// reach the application, and a window's frame can be saved.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "platform/Runner.h"
#include "platform/WindowBackend.h"

namespace {

// Writes touches and the back key into one list, so a test can check the order between the two
// kinds of input as well as their content.
class TouchLog : public engine::Layer {
public:
    // The layer is autoreleased, so callers do not delete it. The fixture adds it to the scene at
    // once and then goes on using the plain pointer across frames.
    static TouchLog* create() {
        auto* layer = new TouchLog();
        layer->autorelease();
        return layer;
    }
    bool onTouchBegan(engine::Touch* t) override { return record("began", t); }
    void onTouchMoved(engine::Touch* t) override { record("moved", t); }
    void onTouchEnded(engine::Touch* t) override { record("ended", t); }
    void onTouchCancelled(engine::Touch* t) override { record("cancelled", t); }
    void keyBackClicked() override { lines.push_back("back"); }
    std::vector<std::string> lines;

private:
    TouchLog() {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
    // Coordinates are rounded to whole units to keep the expected strings exact, as in "began 0
    // 320,480". The result matters only to onTouchBegan, which returns it; the other handlers drop
    // it.
    bool record(const char* what, engine::Touch* t) {
        char line[64];
        std::snprintf(line, sizeof line, "%s %d %.0f,%.0f", what, t->getId(), t->getLocation().x,
                      t->getLocation().y);
        lines.push_back(line);
        return true;
    }
};

// Records the background and foreground calls in order, and stops or starts the director's
// animation with them as a real application would.
class Hooks : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        calls.push_back("background");
        engine::Director::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        calls.push_back("foreground");
        engine::Director::instance().startAnimation();
    }
    std::vector<std::string> calls;
};

class WindowRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        // Copy the value before setenv, which may invalidate the pointer from getenv. hadDriver_
        // keeps "unset" apart from "set but empty", so that TearDown can restore either.
        savedDriver_ = driver ? driver : "";
        hadDriver_ = driver != nullptr;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform::RunnerConfig config;
        // This selects the window backend. The static_cast to WindowBackend in windowId() and in
        // the resize test depends on it.
        config.offscreen = false;
        runner_ = std::make_unique<platform::Runner>(config);
        std::string error;
        ASSERT_TRUE(runner_->start(error)) << error;
        auto app = std::make_unique<Hooks>();
        // Take the plain pointer before ownership moves into the runner. hooks_ must not be used
        // once the runner is gone.
        hooks_ = app.get();
        ASSERT_TRUE(runner_->launch(std::move(app)));
        engine::Scene* scene = engine::Scene::create();
        // The opaque blue fill is what the screenshot tests look for as 0x0000FF.
        scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 255, 255)));
        log_ = TouchLog::create();
        scene->addChild(log_);
        engine::Director::instance().runWithScene(scene);
        runner_->stepFrames(1);
    }
    void TearDown() override {
        // Destroy the runner while the dummy driver is still selected, and only then put the
        // environment back.
        runner_.reset();
        if (hadDriver_) {
            setenv("SDL_VIDEODRIVER", savedDriver_.c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }
    Uint32 windowId() const {
        return SDL_GetWindowID(static_cast<platform::WindowBackend*>(runner_->backend())->window());
    }
    // SDL copies the event into its queue, so passing the address of a parameter is enough.
    // Nothing reaches the layer until stepFrames pumps the queue.
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the position has to go into the member that matches the type:
        // motion for moves, button for presses and releases.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = windowId();
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = windowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    }
    void window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = windowId();
        e.window.event = what;
        push(e);
    }

    std::unique_ptr<platform::Runner> runner_;
    Hooks* hooks_ = nullptr;
    TouchLog* log_ = nullptr;
    std::string savedDriver_;
    bool hadDriver_ = false;
};

// The design area is 640 by 960 and the window 480 by 720, a scale of 0.75. Window y runs down and
// design y runs up, so (240, 360) becomes 240 / 0.75 = 320 and 960 - 360 / 0.75 = 480.
TEST_F(WindowRunnerTest, MouseInTheDefaultWindowBecomesDesignTouches) {
    EXPECT_EQ(runner_->backend()->outputPixels(), engine::Size(480, 720));
    mouse(SDL_MOUSEBUTTONDOWN, 240, 360);
    mouse(SDL_MOUSEMOTION, 0, 0);
    mouse(SDL_MOUSEBUTTONUP, 480, 720);
    // Escape stands in for the back key and must reach the layer as keyBackClicked, after the
    // three touch events queued before it.
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.windowID = windowId();
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    escape.key.keysym.sym = SDLK_ESCAPE;
    push(escape);
    runner_->stepFrames(1);
    EXPECT_EQ(log_->lines,
              (std::vector<std::string>{"began 0 320,480", "moved 0 0,960", "ended 0 640,0", "back"}));
}

TEST_F(WindowRunnerTest, MinimiseCancelsTouchesAndPausesUntilRestored) {
    mouse(SDL_MOUSEBUTTONDOWN, 240, 360);
    window(SDL_WINDOWEVENT_MINIMIZED);
    runner_->stepFrames(1);
    EXPECT_EQ(hooks_->calls, (std::vector<std::string>{"background"}));
    // The finger was never lifted, so the touch has to end as cancelled, at its last position.
    // Otherwise the layer would wait for an end that does not come.
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"began 0 320,480", "cancelled 0 320,480"}));

    long frames = runner_->frameCount();
    // Steps taken in the background must not count as frames.
    runner_->stepFrames(3);
    EXPECT_EQ(runner_->frameCount(), frames);

    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_RESTORED);  // e.g. after un-maximising: no second foreground
    runner_->stepFrames(2);
    EXPECT_EQ(hooks_->calls, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_EQ(runner_->frameCount(), frames + 2) << "events come first, so the restoring frame is drawn";
}

TEST_F(WindowRunnerTest, ClosingTheWindowQuits) {
    window(SDL_WINDOWEVENT_CLOSE);
    runner_->stepFrames(1);
    // Closing the window only raises the quit request; the runner is still there for TearDown to
    // destroy.
    EXPECT_TRUE(runner_->quitRequested());
}

TEST_F(WindowRunnerTest, ScreenshotOfTheWindowHoldsTheFrame) {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/brenvale-window-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // The "nested" directory does not exist yet, so screenshot() has to create it.
    std::string path = std::string(pattern) + "/nested/shot.png";
    std::string error;
    ASSERT_TRUE(runner_->screenshot(path, error)) << error;
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 480);
    EXPECT_EQ(shot->h, 720);
    // The loaded surface may have another pixel layout. After conversion each pixel is one Uint32,
    // with blue in the lowest byte.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(rgba, nullptr);
    // The pitch is in bytes, so it is divided by 4 to step through Uint32 values: row 360, column
    // 240, the middle of the picture.
    Uint32 centre = static_cast<Uint32*>(rgba->pixels)[360 * rgba->pitch / 4 + 240];
    EXPECT_EQ(centre & 0xFFFFFF, 0x0000FFu);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(pattern);
}

TEST_F(WindowRunnerTest, AResizedWindowKeepsShowAllForDrawingAndTouches) {
    SDL_Window* w = static_cast<platform::WindowBackend*>(runner_->backend())->window();
    // The scale is the smaller of 960 / 640 = 1.5 and 720 / 960 = 0.75. The design then covers 480
    // pixels of the width, which leaves a bar of (960 - 480) / 2 = 240 on either side.
    SDL_SetWindowSize(w, 960, 720);  // wider than the design: bars left and right
    runner_->stepFrames(1);
    const engine::View& view = runner_->renderer()->view();
    EXPECT_EQ(view.frameSize(), engine::Size(960, 720));
    EXPECT_FLOAT_EQ(view.scale(), 0.75f);
    EXPECT_FLOAT_EQ(view.viewportPixels().minX(), 240);

    // Touches must subtract the left bar before scaling: (480 - 240) / 0.75 = 320.
    mouse(SDL_MOUSEBUTTONDOWN, 480, 360);
    mouse(SDL_MOUSEBUTTONUP, 240, 720);  // the bottom-left corner of the design area
    runner_->stepFrames(1);
    EXPECT_EQ(log_->lines, (std::vector<std::string>{"began 0 320,480", "ended 0 0,0"}));

    char pattern[] = "/tmp/brenvale-window-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string path = std::string(pattern) + "/wide.png";
    std::string error;
    ASSERT_TRUE(runner_->screenshot(path, error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 960);
    // Reads from the surface through a captured pointer, so it must not be called after
    // SDL_FreeSurface.
    auto rgb = [shot](int x, int y) {
        return static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x] & 0xFFFFFF;
    };
    EXPECT_EQ(rgb(480, 360), 0x0000FFu);
    // The design area covers columns 240 to 719. The samples sit just inside its left edge and
    // just outside both edges.
    EXPECT_EQ(rgb(241, 360), 0x0000FFu);
    EXPECT_EQ(rgb(238, 360), 0u) << "left bar";
    EXPECT_EQ(rgb(721, 360), 0u) << "right bar";
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(pattern);
}

TEST_F(WindowRunnerTest, AShotRedrawsTheFrameWithoutMovingTheGameOn) {
    int ticks = 0;
    // With an interval of 0 the callback runs once per frame, so ticks shows whether the scene's
    // clock has moved.
    log_->schedule([&ticks](float) { ++ticks; }, 0, "count");
    runner_->stepFrames(1);
    ASSERT_EQ(ticks, 1);
    engine::Scene* before = engine::Director::instance().runningScene();
    engine::Scene* next = engine::Scene::create();
    // Red, unlike the blue scene now running, so the centre pixel of the shot tells which scene
    // was drawn.
    next->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255)));
    engine::Director::instance().replaceScene(next);  // due at the start of the next frame

    char pattern[] = "/tmp/brenvale-window-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string path = std::string(pattern) + "/still.png";
    std::string error;
    ASSERT_TRUE(runner_->screenshot(path, error)) << error;
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(engine::Director::instance().runningScene(), before);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(static_cast<Uint32*>(shot->pixels)[360 * shot->pitch / 4 + 240] & 0xFFFFFF, 0x0000FFu)
        << "the frame as it was, not the scene asked for";
    SDL_FreeSurface(shot);
    std::filesystem::remove_all(pattern);

    runner_->stepFrames(1);
    // The pending replacement must survive the shot and take effect on the next real frame.
    EXPECT_EQ(engine::Director::instance().runningScene(), next);
}

}  // namespace
