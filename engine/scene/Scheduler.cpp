/*
 * Ticks the timers of all nodes from one list, in the order they were scheduled. A per-frame
 * update is a timer with an empty key, so it shares lookup and removal with the keyed ones.
 * Removal clears the alive flag as well as erasing the entry, because update walks a copy of the
 * list and needs the flag to skip timers dropped during the tick.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {
// Frame times are sums of float steps (6 x 1/60 is not exactly 0.1), so a
// timer counts as due within this margin.
constexpr double kTimeSlack = 1e-5;
// A timer far shorter than the frames cannot catch up call by call.
constexpr int kMaxCatchUpCalls = 1000;
}  // namespace

struct Scheduler::Timer {
    Node* node;
    std::string key;  // empty for the per-frame update
    std::function<void(float)> callback;
    double interval;
    int repeatsLeft;  // < 0: forever
    double elapsed = 0;
    bool alive = true;
    bool isUpdate() const { return key.empty(); }
};

void Scheduler::scheduleUpdate(Node* node) {
    if (!node || isUpdateScheduled(node)) return;
    // The callback stays null: for an empty key, update calls the node directly and never reaches
    // it.
    auto timer = std::make_shared<Timer>(Timer{node, std::string(), nullptr, 0, -1});
    timers_.push_back(timer);
}

void Scheduler::unscheduleUpdate(Node* node) {
    unschedule(node, std::string());
}

void Scheduler::schedule(Node* node, std::function<void(float)> callback, float interval,
                         const std::string& key, int repeats) {
    // The empty key is reserved for the per-frame update, so a callback under it is refused.
    if (!node || !callback || key.empty()) return;
    unschedule(node, key);
    double period = interval > 0 ? interval : 0;
    timers_.push_back(std::make_shared<Timer>(Timer{node, key, std::move(callback), period, repeats}));
}

void Scheduler::unschedule(Node* node, const std::string& key) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const std::shared_ptr<Timer>& t) { return t->node == node && t->key == key; });
    if (it == timers_.end()) return;
    (*it)->alive = false;
    timers_.erase(it);
}

void Scheduler::unscheduleAll(Node* node) {
    for (auto& t : timers_)
        if (t->node == node) t->alive = false;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->alive; }),
                  timers_.end());
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const std::shared_ptr<Timer>& t) { return t->node == node && t->key == key; });
}

bool Scheduler::isUpdateScheduled(const Node* node) const {
    return isScheduled(node, std::string());
}

void Scheduler::clear() {
    for (auto& t : timers_) t->alive = false;
    timers_.clear();
}

void Scheduler::update(float dt) {
    std::vector<std::shared_ptr<Timer>> snapshot = timers_;
    for (const std::shared_ptr<Timer>& timer : snapshot) {
        // alive is tested first because the node of a dropped timer may already be destroyed.
        // Timers of a node that is not running keep their elapsed time.
        if (!timer->alive || !timer->node->isRunning()) continue;
        Node* node = timer->node;
        node->retain();  // the callback may remove the node from its parent
        if (timer->isUpdate()) {
            node->update(dt);
        } else if (timer->interval <= 0) {
            timer->callback(dt);
            // repeatsLeft counts the calls still due after this one: a start value of 2 gives
            // three calls, 0 gives one.
            if (timer->repeatsLeft >= 0 && timer->alive && timer->repeatsLeft-- == 0)
                unschedule(node, timer->key);
        } else {
            timer->elapsed += dt;
            int calls = 0;
            while (timer->alive && timer->elapsed + kTimeSlack >= timer->interval &&
                   calls++ < kMaxCatchUpCalls) {
                // With interval 0.1 and a dt of 0.25, two calls are made and about 0.05 carries
                // over. The max drops the tiny negative left when kTimeSlack let a call through
                // early.
                timer->elapsed = std::max(0.0, timer->elapsed - timer->interval);
                // Keep the callback alive even if it unschedules itself.
                std::function<void(float)> callback = timer->callback;
                callback(static_cast<float>(timer->interval));
                if (timer->repeatsLeft >= 0 && timer->alive && timer->repeatsLeft-- == 0)
                    unschedule(node, timer->key);
            }
            // The count passes the limit only if the timer was still due after 1000 calls; the
            // backlog is then dropped, not carried into the next frame.
            if (calls > kMaxCatchUpCalls) timer->elapsed = 0;
        }
        node->release();
    }
}

}  // namespace engine
