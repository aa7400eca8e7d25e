#pragma once
// The base of every action. An action changes its target node over time; the
// director's ActionManager steps it every frame until it is done.
//
// An action instance runs on one node at a time; run a clone() to animate
// several nodes the same way. Running it again after it finished or was
// stopped starts it over.
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    // Binds the target and rewinds to the beginning.
    virtual void startWithTarget(Node* target);
    // Detaches from the target; a stopped action does nothing more.
    virtual void stop();
    virtual bool isDone() const = 0;
    // Advances by dt seconds; returns the part of dt left over when the action
    // finished within it (0 while it is still running).
    virtual float step(float dt) = 0;

    // A fresh copy, not running.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;  // not retained: the manager keeps it alive while stepping
    // Counts starts, so a composite can tell that a call-back inside it
    // stopped or restarted it and must not go on with the old state.
    unsigned starts_ = 0;

private:
    int tag_ = -1;
};

// An action with a known length (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    FiniteTimeAction* clone() const override = 0;
    // The action played backwards, or null (with a log line) when it has no
    // meaningful reverse (the "to" actions).
    virtual FiniteTimeAction* reverse() const;

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration) {}
    float duration_;
};

// Progress over a duration, mapped to update(t) with t from 0 to 1; the last
// step always lands exactly on t = 1.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    float step(float dt) override;
    float getElapsed() const { return static_cast<float>(elapsed_); }
    ActionInterval* clone() const override = 0;

protected:
    explicit ActionInterval(float duration);
    virtual void update(float t) = 0;

private:
    double elapsed_ = 0;
    bool done_ = false;
};

// Does its work in one step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    float step(float dt) override;
    ActionInstant* clone() const override = 0;

protected:
    ActionInstant() : FiniteTimeAction(0) {}
    virtual void execute() = 0;

private:
    bool done_ = false;
};

}  // namespace engine
