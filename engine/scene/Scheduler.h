#pragma once
// Per-node timers, ticked by the director once per frame. A node's timers
// only advance while the node is running (on stage); they are dropped when the
// node is cleaned up or destroyed. Timers do not keep their node alive.
//
// Interval timers catch up: a frame longer than the interval fires the timer
// once per whole interval that has passed (each call gets the interval as its
// dt), and the remainder carries to the next frame, so timers never drift.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    // The per-frame update of the node: node->update(dt) every frame.
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    // interval 0: every frame with the frame's dt. repeats < 0: forever;
    // otherwise the timer fires 1 + repeats times. A key already scheduled on
    // the node is replaced (its elapsed time restarts).
    void schedule(Node* node, std::function<void(float)> callback, float interval, const std::string& key,
                  int repeats = -1);
    void unschedule(Node* node, const std::string& key);
    void unscheduleAll(Node* node);  // the update included
    bool isScheduled(const Node* node, const std::string& key) const;
    bool isUpdateScheduled(const Node* node) const;

    // Ticks every timer. Timers added during the tick first run next frame;
    // timers removed during it are not called any more.
    void update(float dt);
    void clear();
    std::size_t count() const { return timers_.size(); }

private:
    struct Timer;
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
