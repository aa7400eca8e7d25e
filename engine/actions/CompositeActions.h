#pragma once
// Actions built from other actions. Null members are skipped, so a failed
// create() inside a Sequence does not break the rest.
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// One after the other; time left over by one goes on to the next in the same step.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::vector<FiniteTimeAction*> actions);
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    bool isDone() const override { return done_; }
    Sequence* clone() const override;
    Sequence* reverse() const override;

protected:
    explicit Sequence(std::vector<FiniteTimeAction*> actions);
    void update(float) override {}

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::size_t current_ = 0;
    bool currentStarted_ = false;
    bool done_ = false;
};

// All at once; done when the longest is done.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::vector<FiniteTimeAction*> actions);
    template <class... A>
    static Spawn* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    bool isDone() const override { return done_; }
    Spawn* clone() const override;
    Spawn* reverse() const override;

protected:
    explicit Spawn(std::vector<FiniteTimeAction*> actions);
    void update(float) override {}

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    double elapsed_ = 0;
    bool done_ = false;
};

// The inner action `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    bool isDone() const override { return done_; }
    Repeat* clone() const override;
    Repeat* reverse() const override;

protected:
    Repeat(FiniteTimeAction* action, unsigned times);
    void update(float) override {}

private:
    FiniteTimeAction* inner_;  // retained
    unsigned times_;
    unsigned count_ = 0;
    bool done_ = false;
};

// The inner action over and over until stopped. An inner action of no
// duration runs once per frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    float step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;

protected:
    explicit RepeatForever(FiniteTimeAction* action);

private:
    FiniteTimeAction* inner_;  // retained
};

}  // namespace engine
