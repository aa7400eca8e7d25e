/*
 * Keeps the list of running actions with their targets and moves it forward once per frame.
 * addAction() retains, lists and starts an action; update() steps it and, once it is done,
 * removeAction() drops it. entries_ and running_ hold the same actions and must change together.
 * Code called from a step may add or remove actions, so update() walks a retained copy of the
 * list.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    if (isRunning(action)) {
        log("runAction: the action is already running; run a clone() instead");
        return;
    }
    action->retain();
    // Listed before it starts, so isRunning() is already true for anything startWithTarget() sets
    // off.
    entries_.push_back({action, target});
    running_.insert(action);
    action->startWithTarget(target);
}

void ActionManager::eraseAt(std::size_t index) {
    Action* action = entries_[index].action;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    running_.erase(action);
    // The action has left both containers by now, and stop() comes before release() because the
    // manager's reference may be the last.
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].action == action) return eraseAt(i);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    // Going backwards, an erase does not shift entries still to be visited; the size check covers
    // a list that stop() has shortened further.
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (i < entries_.size() && entries_[i].target == target) eraseAt(i);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].target == target && entries_[i].action->getTag() == tag) return eraseAt(i);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_)
        if (e.target == target && e.action->getTag() == tag) return e.action;
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.target == target; }));
}

bool ActionManager::isRunning(const Action* action) const {
    return running_.count(action) != 0;
}

void ActionManager::clear() {
    std::vector<Entry> old;
    old.swap(entries_);
    running_.clear();
    for (Entry& e : old) {
        e.action->stop();
        e.action->release();
    }
}

void ActionManager::update(float dt) {
    std::vector<Entry> snapshot = entries_;
    for (Entry& e : snapshot) e.action->retain();
    for (Entry& e : snapshot) {
        // Skip actions stopped by an earlier one this frame (their target may be gone).
        if (!isRunning(e.action) || e.action->getTarget() != e.target) continue;
        // While its target is not running, an action stays listed but gets no time.
        if (!e.target->isRunning()) continue;
        e.target->retain();
        e.action->step(dt);
        // Asked again because the step itself may have removed the action.
        if (e.action->isDone() && isRunning(e.action)) removeAction(e.action);
        e.target->release();
    }
    for (Entry& e : snapshot) e.action->release();
}

}  // namespace engine
