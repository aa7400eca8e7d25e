/*
 * Shows two scenes in turn under a colour rectangle whose opacity rises and then falls. The
 * outgoing scene has to be set before onEnter, which schedules tick; tick adds up elapsed_, from
 * which visit picks the scene and the opacity, and ends in finish. finished_ settles who ends the
 * scenes: finish after a full run, onExit and cleanup when the fade is cut short.
 */
#include "engine/scene/TransitionFade.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* next, Color3B color) {
    if (!next) {
        log("TransitionFade: no scene to fade to");
        return nullptr;
    }
    if (dynamic_cast<TransitionFade*>(next)) {
        log("TransitionFade: cannot fade to another fade");
        return nullptr;
    }
    auto* fade = new TransitionFade(std::max(0.0f, duration), next, color);
    fade->autorelease();
    return fade;
}

TransitionFade::TransitionFade(float duration, Scene* next, Color3B color)
    : in_(next), duration_(duration), color_(color) {
    in_->retain();
}

TransitionFade::~TransitionFade() {
    if (out_) out_->release();
    in_->release();
}

void TransitionFade::setOutScene(Scene* out) {
    // Retaining the new scene before releasing the old keeps it alive when both are the same.
    if (out) out->retain();
    if (out_) out_->release();
    out_ = out;
    // With nothing to fade out, only the fade-in half is played.
    elapsed_ = out_ ? 0 : duration_ / 2;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    if (out_) out_->onExitTransitionDidStart();
    in_->onEnter();
    schedule([this](float dt) { tick(dt); }, 0, "transition");
}

void TransitionFade::tick(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    // The small tolerance absorbs rounding in the summed steps, which could otherwise cost one
    // extra frame.
    if (elapsed_ + 1e-5f >= duration_) finish();
}

void TransitionFade::finish() {
    finished_ = true;
    // Members are still used after the director has been told, so the fade holds itself until the
    // end.
    retain();
    if (out_) {
        Scene* out = out_;
        out_ = nullptr;
        if (out->isRunning()) out->onExit();
        // A scene still on the director's stack will be shown again, so it only exits and keeps
        // its state.
        if (!Director::instance().isInStack(out)) out->cleanup();
        out->release();
    }
    Director::instance().transitionFinished(this, in_);
    // The fade itself leaves the stage; the incoming scene stays on it.
    Scene::onExit();
    Scene::cleanup();
    // The calls above may have changed the scene again; the incoming one is told only if it is
    // still on stage.
    if (Director::instance().runningScene() == in_ && in_->isRunning()) in_->onEnterTransitionDidFinish();
    release();
}

void TransitionFade::onExit() {
    // Interrupted by another scene change: end both scenes with it.
    if (!finished_) {
        if (out_ && out_->isRunning()) out_->onExit();
        if (in_->isRunning()) in_->onExit();
    }
    Scene::onExit();
}

void TransitionFade::cleanup() {
    if (!finished_) {
        Director& director = Director::instance();
        if (out_ && !director.isInStack(out_)) out_->cleanup();
        if (!director.isInStack(in_)) in_->cleanup();
    }
    Scene::cleanup();
}

std::uint8_t TransitionFade::coverOpacity() const {
    if (duration_ <= 0) return 0;
    float half = duration_ / 2;
    // With a duration of 2, elapsed 0.5 gives 128, 1 gives 255 and 1.5 gives 128 again; a last
    // step past the end goes negative and is clamped to 0.
    float t = elapsed_ < half ? elapsed_ / half : 1 - (elapsed_ - half) / half;
    return static_cast<std::uint8_t>(std::clamp(t, 0.0f, 1.0f) * 255 + 0.5f);
}

void TransitionFade::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    bool firstHalf = elapsed_ < duration_ / 2;
    Scene* shown = firstHalf ? out_ : in_;
    if (shown) shown->visit(renderer, parentToWorld);
    Size size = Director::instance().designSize();
    renderer.drawRect(size, parentToWorld, Color4B(color_.r, color_.g, color_.b, coverOpacity()));
}

}  // namespace engine
