/*
 * Carries out one change or call on the step that reaches the action; ActionInstant::step() marks
 * it done before execute(), so it cannot fire twice in one run.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) {
    return autoreleased(new CallFunc(std::move(fn)));
}
void CallFunc::execute() {
    if (!fn_) return;
    // The call may stop this very action and so reset it; run a copy.
    std::function<void()> fn = fn_;
    fn();
}
CallFunc* CallFunc::clone() const {
    return CallFunc::create(fn_);
}
// A call has no opposite, so the reverse makes the same call; this keeps a Sequence containing it
// reversible.
CallFunc* CallFunc::reverse() const {
    return clone();
}

RemoveSelf* RemoveSelf::create() {
    return autoreleased(new RemoveSelf());
}
void RemoveSelf::execute() {
    // Removal may stop this action and clear target_, so nothing may use target_ afterwards.
    target_->removeFromParent(true);
}
RemoveSelf* RemoveSelf::clone() const {
    return RemoveSelf::create();
}

Show* Show::create() {
    return autoreleased(new Show());
}
void Show::execute() {
    target_->setVisible(true);
}
Show* Show::clone() const {
    return Show::create();
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}
void Hide::execute() {
    target_->setVisible(false);
}
Hide* Hide::clone() const {
    return Hide::create();
}

}  // namespace engine
