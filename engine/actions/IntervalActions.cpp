/*
 * Animates position, scale, rotation, opacity and colour by blending between a start and an end
 * value. startWithTarget() reads the start from the target, except in the fades with a fixed
 * start, and update() writes the value for progress t. ActionInterval::step() checks for a target
 * before it calls update(), which therefore uses target_ directly. A duration of 0 jumps to t = 1
 * on the first step.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // Rounds instead of cutting off: halfway from 0 to 255 is 127.5, which gives 128. With t from
    // 0 to 1 the result stays within the byte range.
    return static_cast<std::uint8_t>(std::lround(lerp(a, b, t)));
}
}  // namespace

// --- move ------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return autoreleased(new MoveTo(duration, position));
}
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start rather than in create(), so the move begins wherever the target is by
    // then, also after earlier members of a Sequence.
    start_ = target->getPosition();
}
void MoveTo::update(float t) {
    // The last step writes end_ itself, because the float blend could miss it by a rounding error.
    target_->setPosition(t >= 1 ? end_ : Vec2(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)));
}
MoveTo* MoveTo::clone() const {
    return MoveTo::create(duration_, end_);
}

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return autoreleased(new MoveBy(duration, delta));
}
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void MoveBy::update(float t) {
    // Computed from start_ each time, not added to the current position, so rounding errors do not
    // pile up. Two moves on one node at the same time therefore overwrite each other instead of
    // adding up.
    target_->setPosition(start_ + delta_ * t);
}
MoveBy* MoveBy::clone() const {
    return MoveBy::create(duration_, delta_);
}
MoveBy* MoveBy::reverse() const {
    return MoveBy::create(duration_, delta_ * -1);
}

// --- scale -----------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
void ScaleTo::update(float t) {
    if (t >= 1)
        target_->setScale(endX_, endY_);
    else
        target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}
ScaleTo* ScaleTo::clone() const {
    return ScaleTo::create(duration_, endX_, endY_);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleBy(duration, scaleX, scaleY));
}
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
void ScaleBy::update(float t) {
    // The factor applies to the starting scale: from 2 with factor 1.5 the end is 3, and halfway
    // the scale is 2.5.
    target_->setScale(lerp(startX_, startX_ * factorX_, t), lerp(startY_, startY_ * factorY_, t));
}
ScaleBy* ScaleBy::clone() const {
    return ScaleBy::create(duration_, factorX_, factorY_);
}
ScaleBy* ScaleBy::reverse() const {
    // The reciprocal undoes a factor, so 2 is reversed by 0.5. The test for 0 avoids a division by
    // zero.
    return ScaleBy::create(duration_, factorX_ != 0 ? 1 / factorX_ : 0, factorY_ != 0 ? 1 / factorY_ : 0);
}

// --- rotate ----------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return autoreleased(new RotateTo(duration, degrees));
}
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    float end = std::fmod(end_, 360.0f);
    delta_ = end - start_;
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}
void RotateTo::update(float t) {
    // The written angle is not brought back into 0 to 360: turning from 350 to 10 gives a delta_
    // of 20 and ends at 370.
    target_->setRotation(start_ + delta_ * t);
}
RotateTo* RotateTo::clone() const {
    return RotateTo::create(duration_, end_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return autoreleased(new RotateBy(duration, degrees));
}
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateBy::update(float t) {
    // The angle is not reduced, so a delta_ of 720 makes two full turns.
    target_->setRotation(start_ + delta_ * t);
}
RotateBy* RotateBy::clone() const {
    return RotateBy::create(duration_, delta_);
}
RotateBy* RotateBy::reverse() const {
    return RotateBy::create(duration_, -delta_);
}

// --- opacity and colour ----------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    // The 255 is only a filler: the true flag makes startWithTarget() replace it with the target's
    // opacity.
    return autoreleased(new FadeTo(duration, 255, opacity, true));
}
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // FadeIn and FadeOut pass false and keep the start value from their constructors.
    if (fromCurrent_) from_ = target->getOpacity();
}
void FadeTo::update(float t) {
    target_->setOpacity(t >= 1 ? to_ : lerpByte(from_, to_, t));
}
FadeTo* FadeTo::clone() const {
    // Creates a fade from the current opacity, which is why FadeIn and FadeOut override clone() to
    // keep their fixed start.
    return FadeTo::create(duration_, to_);
}

FadeIn* FadeIn::create(float duration) {
    return autoreleased(new FadeIn(duration));
}
FadeIn* FadeIn::clone() const {
    return FadeIn::create(duration_);
}
FiniteTimeAction* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return autoreleased(new FadeOut(duration));
}
FadeOut* FadeOut::clone() const {
    return FadeOut::create(duration_);
}
FiniteTimeAction* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return autoreleased(new TintTo(duration, Color3B(r, g, b)));
}
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}
void TintTo::update(float t) {
    // Sets the exact end colour; before that each channel is blended and rounded on its own.
    if (t >= 1) return target_->setColor(to_);
    target_->setColor(
        Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)));
}
TintTo* TintTo::clone() const {
    return TintTo::create(duration_, to_);
}

// --- delay -----------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}
DelayTime* DelayTime::clone() const {
    return DelayTime::create(duration_);
}
DelayTime* DelayTime::reverse() const {
    // A wait is the same in both directions, so a Sequence with pauses can still be reversed.
    return DelayTime::create(duration_);
}

}  // namespace engine
