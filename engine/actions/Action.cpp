#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {
// Frame steps are float sums (60 x 1/60 is not exactly 1), so an action
// within this margin of its end counts as finished on that frame.
constexpr double kTimeSlack = 1e-5;
}  // namespace

void Action::startWithTarget(Node* target) {
    target_ = target;
    ++starts_;
}

void Action::stop() {
    target_ = nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    log("reverse: this action cannot be played backwards");
    return nullptr;
}

ActionInterval::ActionInterval(float duration) : FiniteTimeAction(std::max(0.0f, duration)) {}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

float ActionInterval::step(float dt) {
    if (done_ || !target_) return dt;
    elapsed_ += std::max(0.0f, dt);
    if (elapsed_ + kTimeSlack >= duration_) {
        float leftover = static_cast<float>(std::max(0.0, elapsed_ - duration_));
        elapsed_ = duration_;
        done_ = true;
        update(1);
        return leftover;
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

float ActionInstant::step(float dt) {
    if (done_ || !target_) return dt;
    done_ = true;
    execute();
    return dt;
}

}  // namespace engine
