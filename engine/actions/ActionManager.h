#pragma once
// Steps every running action once per frame (the director calls update).
// Actions are retained while they run; a finished or stopped one is released.
// Targets are not retained, except while their actions are being stepped,
// and their actions only advance while the target is running.
#include <cstddef>
#include <unordered_set>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    bool isRunning(const Action* action) const;

    // Actions started during the update first move next frame.
    void update(float dt);
    void clear();
    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        Action* action;
        Node* target;
    };
    void eraseAt(std::size_t index);
    std::vector<Entry> entries_;
    // The actions in entries_, so that asking whether one still runs (every
    // action, every frame) does not walk the whole list.
    std::unordered_set<const Action*> running_;
};

}  // namespace engine
