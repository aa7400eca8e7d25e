/*
 * Keeps the scene stack and drives each frame. Push, replace and pop only edit the stack and mark
 * a change as pending; the next mainLoop compares the stack's top with the running scene and makes
 * the exit and enter calls. The stack and running_ hold separate references, so a scene dropped
 * from the stack lives on while it is still shown. A fade sits on the stack like any scene until
 * it reports its end, and then its incoming scene takes its place.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NodeWalk.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes still alive at exit reach the director from
    // their destructors, whatever the order of static destruction.
    static Director* director = new Director();
    return *director;
}

Director::~Director() = default;

bool Director::isInStack(const Scene* scene) const {
    // A scene waiting inside a fade on the stack counts too: it comes on stage
    // when the fade ends (popping with a fade during a pushing one).
    return std::any_of(stack_.begin(), stack_.end(), [scene](Scene* held) {
        if (held == scene) return true;
        auto* fade = dynamic_cast<TransitionFade*>(held);
        return fade && fade->inScene() == scene;
    });
}

bool Director::isInTransition() const {
    auto* fade = dynamic_cast<TransitionFade*>(running_);
    // A finished fade no longer counts, even while it is still the running scene.
    return fade && !fade->isFinished();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: no scene");
        return;
    }
    if (running_ || !stack_.empty()) {
        log("Director::runWithScene: a scene is already running; replacing it");
        replaceScene(scene);
        return;
    }
    scene->retain();
    stack_.push_back(scene);
    // The first scene has nothing to replace, so it is applied here without waiting for the next
    // frame.
    applyPendingScene();
}

void Director::requestTop(Scene* scene, bool replace) {
    if (!scene) {
        log("Director: scene change to a null scene ignored");
        return;
    }
    // Retained before the old top is released, so replacing a scene with itself cannot destroy it
    // in between.
    scene->retain();
    if (replace && !stack_.empty()) {
        stack_.back()->release();
        stack_.back() = scene;
    } else {
        stack_.push_back(scene);
    }
    pending_ = true;
}

void Director::replaceScene(Scene* scene) {
    requestTop(scene, true);
}

void Director::pushScene(Scene* scene) {
    requestTop(scene, false);
}

void Director::popScene() {
    if (stack_.size() < 2) {
        log("Director::popScene: no scene below the running one; ignored");
        return;
    }
    stack_.back()->release();
    stack_.pop_back();
    pending_ = true;
}

void Director::popSceneWithFade(float duration, Color3B color) {
    if (stack_.size() < 2) {
        log("Director::popScene: no scene below the running one; ignored");
        return;
    }
    Scene* below = stack_[stack_.size() - 2];
    TransitionFade* fade = TransitionFade::create(duration, below, color);
    // The stack is still untouched here, so a fade that could not be made leaves the current scene
    // in place.
    if (!fade) return;
    stack_.back()->release();
    stack_.pop_back();
    // With [A, B] on the stack, B is dropped and the fade replaces A, giving [fade]; when it
    // finishes, transitionFinished puts A back in that slot.
    requestTop(fade, true);
}

void Director::exitScene(Scene* scene) {
    scene->onExitTransitionDidStart();
    scene->onExit();
    // The stack has already been edited by now: a scene covered by a push is still on it and only
    // stops, while a replaced or popped one is also cleaned up.
    if (!isInStack(scene)) scene->cleanup();
}

void Director::applyPendingScene() {
    pending_ = false;
    Scene* next = stack_.empty() ? nullptr : stack_.back();
    // Only the final top matters, so a push and a pop within one frame cancel out and no hooks
    // run.
    if (next == running_) return;
    Scene* old = running_;
    auto* fade = dynamic_cast<TransitionFade*>(next);
    // A plain scene, or a change that interrupts a fade, ends the old scene at once. A fade over a
    // settled scene leaves it running and takes it as the outgoing one. isInTransition reads
    // running_, so this test must come before running_ is reassigned.
    if (old && (!fade || isInTransition())) {
        // A fade interrupted by another change ends with its two scenes.
        exitScene(old);
        if (fade) fade->setOutScene(nullptr);
    } else if (fade) {
        fade->setOutScene(old);
    }
    running_ = next;
    if (next) next->retain();
    if (old) old->release();
    if (!next) return;
    next->retain();  // its hooks may already ask for the next change
    next->onEnter();
    // A fade does not get this call here. The running_ check covers an onEnter that has itself
    // changed the running scene, for example through reset.
    if (!fade && running_ == next) next->onEnterTransitionDidFinish();
    next->release();
}

void Director::transitionFinished(TransitionFade* fade, Scene* in) {
    // The stack slot and running_ are swapped independently, each with its own retain and release:
    // a change requested this frame may have taken the fade off the stack while it is still
    // running.
    auto it = std::find(stack_.begin(), stack_.end(), fade);
    if (it != stack_.end()) {
        in->retain();
        *it = in;
        fade->release();
    }
    if (running_ == fade) {
        in->retain();
        running_ = in;
        fade->release();  // still alive: its own timer call holds it
    }
}

void Director::setDesignSize(Size size) {
    if (size.width <= 0 || size.height <= 0) {
        log("Director::setDesignSize: %g x %g ignored", size.width, size.height);
        return;
    }
    designSize_ = size;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) {
        log("Director::setAnimationInterval: %g ignored", seconds);
        return;
    }
    animationInterval_ = seconds;
}

void Director::mainLoop(float dt) {
    if (!(dt >= 0)) dt = 0;  // also catches NaN
    ++frames_;
    lastDelta_ = dt;
    if (pending_) applyPendingScene();
    runMainThreadTasks();
    scheduler_.update(dt);
    actions_.update(dt);
    if (displayStats_) countStatsFrame();
    drawScene();
    // Drained last, so objects autoreleased during timers, actions or tasks live through the
    // drawing of this frame.
    AutoreleasePool::instance().drain();
}

void Director::runOnMainThread(std::function<void()> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

void Director::runMainThreadTasks() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(tasksMutex_);
        tasks.swap(tasks_);
    }
    // Outside the lock: a task may queue another (it runs next frame).
    for (auto& task : tasks) task();
}

void Director::drawScene() {
    Renderer* renderer = Renderer::current();
    if (!renderer || !running_) return;
    running_->visit(*renderer, AffineTransform::identity());
    if (displayStats_) drawStats();
}

void Director::countStatsFrame() {
    ++statsFrames_;
    statsTimer_ += lastDelta_;
    // The rate is averaged over at least half a second: 30 frames in 0.5 s read as 60.0 fps.
    if (statsTimer_ >= 0.5f) {
        statsFps_ = static_cast<float>(statsFrames_) / statsTimer_;
        statsTimer_ = 0;
        statsFrames_ = 0;
    }
}

void Director::drawStats() {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f fps", static_cast<double>(statsFps_));
    // The read-out belongs to no scene, so the director retains it and visits it directly. Its
    // text is set only when it differs, which avoids rendering the label again for an unchanged
    // rate.
    if (!statsLabel_) {
        statsLabel_ = Label::create(text, std::string(), 20);
        statsLabel_->retain();
        statsLabel_->setAnchorPoint(Vec2(0, 0));
        statsLabel_->setPosition(4, 4);
    } else if (statsLabel_->getString() != text) {
        statsLabel_->setString(text);
    }
    statsLabel_->visit(*Renderer::current(), AffineTransform::identity());
}

void Director::dispatchBackKey() {
    if (!running_ || isInTransition()) return;
    std::vector<Layer*> layers;
    walkInDrawOrder(running_, [&](Node* node) {
        auto* layer = dynamic_cast<Layer*>(node);
        if (layer && layer->isKeypadEnabled()) layers.push_back(layer);
    });
    std::reverse(layers.begin(), layers.end());
    // Retained for the whole dispatch, because a handler may remove or release layers later in the
    // list.
    for (Layer* layer : layers) layer->retain();
    backKeyConsumed_ = false;
    for (Layer* layer : layers) {
        if (backKeyConsumed_) break;
        // Checked again at its turn, since an earlier handler may have taken this layer off stage
        // or disabled its keypad.
        if (layer->isRunning() && layer->isKeypadEnabled()) layer->keyBackClicked();
    }
    backKeyConsumed_ = false;
    for (Layer* layer : layers) layer->release();
}

void Director::reset() {
    touches_.clear();
    touches_.removeAllDelegates();
    Scene* old = running_;
    // The running scene and the stack are detached first, so exit hooks that call back into the
    // director see it empty.
    running_ = nullptr;
    std::vector<Scene*> stack;
    stack.swap(stack_);
    pending_ = false;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
    }
    for (Scene* scene : stack) {
        // A scene on the stack may be waiting under another, or have just been exited above as the
        // running one, so only those still running get onExit.
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    scheduler_.clear();
    actions_.clear();
    // Removed a second time because the exit and cleanup hooks above may have registered delegates
    // again.
    touches_.removeAllDelegates();
    {
        std::lock_guard<std::mutex> lock(tasksMutex_);
        tasks_.clear();
    }
    if (statsLabel_) statsLabel_->release();
    statsLabel_ = nullptr;
    AutoreleasePool::instance().drain();
    endRequested_ = false;
    designSize_ = Size(640, 960);
    animationInterval_ = 1.0 / 60;
    displayStats_ = false;
    animating_ = true;
    frames_ = 0;
    lastDelta_ = 0;
    statsTimer_ = statsFps_ = 0;
    statsFrames_ = 0;
}

}  // namespace engine
