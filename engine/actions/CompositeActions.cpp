/*
 * Combines actions by passing frame time down to them and handing unused time back up. A composite
 * starts, steps and stops its members on its own target, and its step() decides when to move on,
 * using each member's isDone() and returned leftover. Members are retained from construction to
 * destruction. A member's step can run a call-back that stops or restarts the composite, so each
 * step() remembers starts_ and gives up if it changed or the target is gone. Cloning copies the
 * members too, as one instance cannot serve two composites at once.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {
// A RepeatForever of very short actions stops catching up after this many
// rounds in one frame rather than spin.
constexpr int kMaxRoundsPerStep = 1000;

std::vector<FiniteTimeAction*> retainAll(std::vector<FiniteTimeAction*> actions) {
    // Nulls are dropped here, so later loops over a composite's members need no null checks.
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    for (FiniteTimeAction* a : actions) a->retain();
    return actions;
}
void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
    actions.clear();
}
std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* a : actions) copies.push_back(a->clone());
    return copies;
}
// Reverses every action; false when one of them cannot be reversed.
bool reverseAll(const std::vector<FiniteTimeAction*>& actions, std::vector<FiniteTimeAction*>& out) {
    for (const FiniteTimeAction* a : actions) {
        FiniteTimeAction* r = a->reverse();
        // out may already hold some reversed actions at this point; the callers then return null
        // and do not use it.
        if (!r) return false;
        out.push_back(r);
    }
    return true;
}
float totalDuration(const std::vector<FiniteTimeAction*>& actions) {
    float sum = 0;
    // Runs in the constructor before retainAll() has dropped the nulls, hence the check.
    for (const FiniteTimeAction* a : actions) sum += a ? a->getDuration() : 0;
    return sum;
}
float longestDuration(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (const FiniteTimeAction* a : actions) longest = std::max(longest, a ? a->getDuration() : 0);
    return longest;
}
}  // namespace

// --- Sequence --------------------------------------------------------------

Sequence::Sequence(std::vector<FiniteTimeAction*> actions)
    : ActionInterval(totalDuration(actions)), actions_(retainAll(std::move(actions))) {}

Sequence::~Sequence() {
    releaseAll(actions_);
}

Sequence* Sequence::create(std::vector<FiniteTimeAction*> actions) {
    Sequence* s = new Sequence(std::move(actions));
    s->autorelease();
    return s;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    // No member is started yet. step() starts each when its turn comes, so a member that reads the
    // target's state at its start sees what the earlier ones left.
    currentStarted_ = false;
    done_ = false;
}

void Sequence::stop() {
    // Only the current member can be active: earlier ones were stopped as they finished and later
    // ones have not started.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

float Sequence::step(float dt) {
    if (done_ || !target_) return dt;
    const unsigned starts = starts_;
    float remaining = std::max(0.0f, dt);
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        remaining = action->step(remaining);
        // A stop clears target_, and a stop followed by a new start changes starts_. Either way
        // current_ no longer belongs to this run and must not be advanced.
        if (starts != starts_ || !target_) return 0;
        if (!action->isDone()) return 0;
        action->stop();
        currentStarted_ = false;
        ++current_;
    }
    done_ = true;
    return remaining;
}

Sequence* Sequence::clone() const {
    return Sequence::create(cloneAll(actions_));
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    if (!reverseAll(actions_, reversed)) return nullptr;
    // Undoing steps needs the opposite order as well: moves by 10 and then 5 become moves by -5
    // and then -10.
    std::reverse(reversed.begin(), reversed.end());
    return Sequence::create(std::move(reversed));
}

// --- Spawn -----------------------------------------------------------------

Spawn::Spawn(std::vector<FiniteTimeAction*> actions)
    : ActionInterval(longestDuration(actions)), actions_(retainAll(std::move(actions))) {}

Spawn::~Spawn() {
    releaseAll(actions_);
}

Spawn* Spawn::create(std::vector<FiniteTimeAction*> actions) {
    Spawn* s = new Spawn(std::move(actions));
    s->autorelease();
    return s;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // These are Spawn's own counters, not the private ones of the same names that ActionInterval
    // has just reset; step() and isDone() here use these.
    elapsed_ = 0;
    done_ = false;
    const unsigned starts = starts_;
    for (FiniteTimeAction* a : actions_) {
        a->startWithTarget(target);
        // Starting a member restarted this spawn, and that newer start has already dealt with the
        // members.
        if (starts != starts_) return;
    }
}

void Spawn::stop() {
    for (FiniteTimeAction* a : actions_) a->stop();
    ActionInterval::stop();
}

// Gives the whole dt to each unfinished member, since they run side by side. The leftover is
// measured against the longest: with a duration of 1 and 1.25 seconds elapsed, 0.25 is returned
// for whatever follows.
float Spawn::step(float dt) {
    if (done_ || !target_) return dt;
    const unsigned starts = starts_;
    dt = std::max(0.0f, dt);
    elapsed_ += dt;
    bool allDone = true;
    for (FiniteTimeAction* a : actions_) {
        if (!a->isDone()) a->step(dt);
        if (starts != starts_ || !target_) return 0;
        allDone = allDone && a->isDone();
    }
    if (!allDone) return 0;
    done_ = true;
    return static_cast<float>(std::max(0.0, elapsed_ - duration_));
}

Spawn* Spawn::clone() const {
    return Spawn::create(cloneAll(actions_));
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    if (!reverseAll(actions_, reversed)) return nullptr;
    return Spawn::create(std::move(reversed));
}

// --- Repeat ----------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), inner_(action), times_(times) {
    inner_->retain();
}

Repeat::~Repeat() {
    inner_->release();
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return nullptr;
    }
    Repeat* r = new Repeat(action, times);
    r->autorelease();
    return r;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    done_ = false;
    // With times_ at 0 the inner action is never started, and the first step() finishes at once
    // and returns its time unused.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// One step can span several rounds. With an inner action of 0.4 seconds and three rounds, a first
// step of 1 second completes two and leaves the third about 0.2 seconds in.
float Repeat::step(float dt) {
    if (done_ || !target_) return dt;
    const unsigned starts = starts_;
    float remaining = std::max(0.0f, dt);
    while (count_ < times_) {
        remaining = inner_->step(remaining);
        if (starts != starts_ || !target_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        // Restarted only if a round is left, so the last round does not rewind the inner action or
        // read the target again.
        if (++count_ < times_) inner_->startWithTarget(target_);
    }
    done_ = true;
    return remaining;
}

Repeat* Repeat::clone() const {
    return Repeat::create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    // The inner reverse() may be null; passing that to create() would log a second, misleading
    // message.
    return r ? Repeat::create(r, times_) : nullptr;
}

// --- RepeatForever ---------------------------------------------------------

RepeatForever::RepeatForever(FiniteTimeAction* action) : inner_(action) {
    inner_->retain();
}

RepeatForever::~RepeatForever() {
    inner_->release();
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    RepeatForever* r = new RepeatForever(action);
    r->autorelease();
    return r;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// Never reports leftover time while it has a target, because it has no end of its own. An inner
// action of 0.25 seconds and a step of 0.6 give two full rounds and about 0.1 seconds of a third.
float RepeatForever::step(float dt) {
    if (!target_) return dt;
    const unsigned starts = starts_;
    float remaining = std::max(0.0f, dt);
    for (int round = 0; round < kMaxRoundsPerStep; ++round) {
        remaining = inner_->step(remaining);
        if (starts != starts_ || !target_) return 0;
        if (!inner_->isDone()) return 0;
        inner_->stop();
        inner_->startWithTarget(target_);
        // An inner action without duration uses up no time, so looping on would repeat it until
        // the round limit. With nothing remaining, the new round waits for the next frame.
        if (inner_->getDuration() <= 0 || remaining <= 0) return 0;
    }
    // Time beyond the round limit is dropped: for an inner action of 0.01 seconds, a step of 20
    // seconds plays about 10.
    return 0;
}

RepeatForever* RepeatForever::clone() const {
    return RepeatForever::create(inner_->clone());
}

}  // namespace engine
