#pragma once
// Actions that act once, in the step that reaches them.
#include <functional>

#include "engine/actions/Action.h"

namespace engine {

// Calls a function. The function may remove the target, stop its actions or
// request a scene change: the manager keeps everything alive meanwhile.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

protected:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override;
    std::function<void()> fn_;
};

// Removes the target from its parent, with clean-up.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;

protected:
    RemoveSelf() = default;
    void execute() override;
};

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;

protected:
    Show() = default;
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;

protected:
    Hide() = default;
    void execute() override;
};

}  // namespace engine
