/*
 * Declares the interval actions, which share one pattern: the constructor stores the goal,
 * startWithTarget() stores the starting value and update() blends the two. The "To" classes hold
 * an absolute goal and inherit the reverse() that returns null, while the "By" classes hold a
 * relative change that can be inverted. Each clone() is built from the constructor values alone,
 * so a copy carries no progress. Instances come from the static create() functions, as the
 * constructors are not public.
 */
#pragma once
// Actions that change one property of their target over a duration.
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;

protected:
    MoveTo(float duration, Vec2 end) : ActionInterval(duration), end_(end) {}
    void update(float t) override;
    // start_ is valid only after startWithTarget(); end_ stays as given, so the action can be run
    // again from another place.
    Vec2 start_, end_;
};

// Moves by an offset from wherever the target is at the start, so each new run moves it further.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    MoveBy* clone() const override;
    // Negates the offset; it leads back to the old place only if the target still stands where
    // this move ended.
    MoveBy* reverse() const override;

protected:
    MoveBy(float duration, Vec2 delta) : ActionInterval(duration), delta_(delta) {}
    void update(float t) override;
    Vec2 start_, delta_;
};

// Scales to fixed values for both axes, which may differ; the one-value create() uses the same
// value for both.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleTo* clone() const override;

protected:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    void update(float t) override;
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// Multiplies the scale the target had when it started.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

protected:
    ScaleBy(float duration, float fx, float fy) : ActionInterval(duration), factorX_(fx), factorY_(fy) {}
    void update(float t) override;
    // The factors multiply, so 1 leaves an axis unchanged and 0 shrinks it to nothing.
    float startX_ = 1, startY_ = 1, factorX_, factorY_;
};

// Turns the shorter way round to the angle (degrees, clockwise).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    RotateTo* clone() const override;

protected:
    RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
    void update(float t) override;
    // start_ and delta_ are worked out anew at each start; end_ keeps the angle as it was passed,
    // so clone() can hand it on.
    float start_ = 0, delta_ = 0, end_;
};

// Turns by the full signed amount given, with no choice of a shorter way: 270 stays 270 and does
// not become -90.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

protected:
    RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
    void update(float t) override;
    float start_ = 0, delta_;
};

// From the current opacity to the given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    FadeTo* clone() const override;

protected:
    // from counts only when fromCurrent is false; otherwise the start of the action overwrites it.
    FadeTo(float duration, std::uint8_t from, std::uint8_t to, bool fromCurrent)
        : ActionInterval(duration), from_(from), to_(to), fromCurrent_(fromCurrent) {}
    void update(float t) override;
    std::uint8_t from_, to_;
    bool fromCurrent_;
};

// From fully transparent to opaque, whatever the opacity was.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    // Returns the common base type because the result is a FadeOut, which is not a FadeIn; an
    // override may only narrow the return type.
    FiniteTimeAction* reverse() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 0, 255, false) {}
};

// From opaque to fully transparent, whatever the opacity was.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FiniteTimeAction* reverse() const override;

private:
    explicit FadeOut(float duration) : FadeTo(duration, 255, 0, false) {}
};

// From the current colour to the given one.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // Forwards to the version with three channels; TintTo::clone() comes through here with its
    // stored colour.
    static TintTo* create(float duration, Color3B color) {
        return create(duration, color.r, color.g, color.b);
    }
    void startWithTarget(Node* target) override;
    TintTo* clone() const override;

protected:
    TintTo(float duration, Color3B to) : ActionInterval(duration), to_(to) {}
    void update(float t) override;
    Color3B from_, to_;
};

// Changes nothing on the target and only uses up time, which puts a pause between the members of a
// Sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;

protected:
    explicit DelayTime(float duration) : ActionInterval(duration) {}
    // Empty on purpose: ActionInterval::step() does the counting, and update() is pure virtual
    // there, so it needs a body.
    void update(float) override {}
};

}  // namespace engine
