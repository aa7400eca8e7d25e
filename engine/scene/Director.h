#pragma once
// Runs the game's scenes: the scene stack, the frame loop and the services
// every node uses (timers, actions, touches).
//
// Scene changes requested during a frame (from a callback, an action or a
// touch) take effect at the start of the next frame, so the code that asks
// for them finishes on the scene it started on.
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Types.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Label;
class Scene;
class TransitionFade;

class Director {
public:
    static Director& instance();

    // The first scene; it enters at once. With a scene already running it
    // acts as replaceScene.
    void runWithScene(Scene* scene);
    // Replaces the top of the stack; the old scene is ended and released.
    void replaceScene(Scene* scene);
    // Puts a scene on top; the one below stops running but stays alive.
    void pushScene(Scene* scene);
    // Leaves the top scene for the one below (ignored with a log line when
    // nothing is below).
    void popScene();
    // The same, fading through `color` for `duration` seconds.
    void popSceneWithFade(float duration, Color3B color = Color3B::black());
    // The scene being shown (a fade while one runs), or null.
    Scene* runningScene() const { return running_; }
    std::size_t sceneStackSize() const { return stack_.size(); }
    bool isInTransition() const;

    void setDesignSize(Size size);
    Size designSize() const { return designSize_; }
    Size winSize() const { return designSize_; }

    void setAnimationInterval(double seconds);
    double animationInterval() const { return animationInterval_; }
    // A frame-rate read-out in the bottom left corner.
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    // While stopped the platform runs no frames.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Asks the platform to end the application after the current frame.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    // One frame: the pending scene change, timers and actions with dt, the
    // running scene drawn through Renderer::current() when there is one (the
    // platform begins and ends the frame), then the autorelease pool drained.
    void mainLoop(float dt);
    // Draws the running scene (and the read-out) through Renderer::current()
    // as it stands, advancing nothing: for reading a frame back again.
    void drawScene();
    std::uint64_t frameCount() const { return frames_; }
    float frameDelta() const { return lastDelta_; }

    // Ends every scene and clears timers, actions, touches and settings back
    // to their defaults.
    void reset();

    // The device back key: to every keypad-enabled layer of the running
    // scene, top-most first, once each. Ignored during a transition. A layer
    // that has answered it calls consumeBackKey() and the layers below it do
    // not hear this press.
    void dispatchBackKey();
    void consumeBackKey() { backKeyConsumed_ = true; }

    // Runs `task` on the main thread at the start of the next frame, after
    // the pending scene change. The one call that may come from any thread:
    // a host delivers its answers on threads of its own.
    void runOnMainThread(std::function<void()> task);

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }

private:
    friend class TransitionFade;
    Director() = default;
    ~Director();
    void requestTop(Scene* scene, bool replace);
    void applyPendingScene();
    void exitScene(Scene* scene);
    // On the stack, or the incoming scene of a fade on it.
    bool isInStack(const Scene* scene) const;
    // A fade has finished: `in` (already running) takes its place.
    void transitionFinished(TransitionFade* fade, Scene* in);
    void runMainThreadTasks();
    void countStatsFrame();
    void drawStats();

    std::vector<Scene*> stack_;  // retained
    Scene* running_ = nullptr;   // retained
    bool pending_ = false;
    bool backKeyConsumed_ = false;

    Size designSize_{640, 960};
    double animationInterval_ = 1.0 / 60;
    bool displayStats_ = false;
    bool animating_ = true;
    bool endRequested_ = false;
    std::uint64_t frames_ = 0;
    float lastDelta_ = 0;
    float statsTimer_ = 0;
    float statsFps_ = 0;
    int statsFrames_ = 0;
    Label* statsLabel_ = nullptr;  // retained

    std::mutex tasksMutex_;
    std::vector<std::function<void()>> tasks_;  // guarded by tasksMutex_

    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
};

}  // namespace engine
