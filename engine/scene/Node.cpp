/*
 * Maintains the tree of nodes and passes life-cycle events down it. The child list stays sorted by
 * z-order because every insertion goes through insertChild, and the parent owns one reference per
 * entry. A child added to a running parent is entered at once; a running child being removed gets
 * its exit hooks while still attached, then optional cleanup, then release. Actions and timers
 * live in the director's managers, looked up by node.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace engine {

Node* Node::create() {
    Node* node = new Node();
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    Director& director = Director::instance();
    // Timers hold a plain Node pointer, so entries left behind would dangle.
    director.actionManager().removeAllActionsFromTarget(this);
    director.scheduler().unscheduleAll(this);
    for (Node* child : children_) {
        // A child that someone else retains outlives this node, so its parent pointer is cleared
        // before the reference goes. No exit hooks run here.
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::insertChild(Node* child) {
    // After the last child of the same or lower z: equal z keeps arrival order.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                               [](int z, const Node* other) { return z < other->zOrder_; });
    children_.insert(at, child);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    if (child->parent_) {
        log("Node::addChild: the child already has a parent; ignored");
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child; ignored");
        return;
    }
    child->retain();
    // These arguments overwrite any earlier setZOrder or setTag, so leaving them out resets the
    // child to z 0 and tag -1.
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    child->parent_ = this;
    insertChild(child);
    if (running_) {
        child->onEnter();
        // The event has already gone through this parent, so a child added later gets it here.
        if (transitionFinished_ && child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::detachChild(Node* child, bool cleanup) {
    // Keep the child alive through its exit hooks; they may remove others.
    child->retain();
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit hooks may have removed the child already; searching again and checking parent_
    // keeps the parent's reference from being released twice.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end() && child->parent_ == this) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();  // the parent's reference
    }
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // Removing from the back keeps the drawing order of what is left intact.
    while (!children_.empty()) {
        std::size_t before = children_.size();
        removeChild(children_.back(), cleanup);
        if (children_.size() >= before) break;  // an exit hook re-added something; stop rather than spin
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Only the place in the list changes, so the reference count is left alone. Even an unchanged
    // zOrder moves the child after its equals, which draws it over them.
    children_.erase(it);
    child->zOrder_ = zOrder;
    insertChild(child);
}

void Node::setZOrder(int zOrder) {
    // An attached node must also move in the parent's list; writing zOrder_ alone would break the
    // sorted order that insertChild's binary search relies on.
    if (parent_)
        parent_->reorderChild(this, zOrder);
    else
        zOrder_ = zOrder;
}

void Node::forEachChild(const std::function<void(Node*)>& fn) {
    std::vector<Node*> snapshot = children_;
    // Every child is retained before the first call, since fn on one child may remove a sibling
    // later in the snapshot.
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot)
        if (child->parent_ == this) fn(child);
    for (Node* child : snapshot) child->release();
}

void Node::onEnter() {
    // Set before the walk so that addChild enters a child added by a hook. The test on running_
    // below then skips a child that was removed and re-added meanwhile.
    running_ = true;
    forEachChild([](Node* child) {
        if (!child->running_) child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    forEachChild([](Node* child) {
        if (child->running_) child->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    transitionFinished_ = false;
    forEachChild([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Cleared first so that addChild does not enter a child added from an exit hook.
    running_ = false;
    transitionFinished_ = false;
    forEachChild([](Node* child) {
        if (child->running_) child->onExit();
    });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    forEachChild([](Node* child) { child->cleanup(); });
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- actions and timers: thin forwards to the director's services ----------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::instance().actionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::instance().actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::instance().actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::instance().actionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return Director::instance().actionManager().numberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
    Director::instance().scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    Director::instance().scheduler().schedule(this, std::move(callback), interval, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // Zero repeats means a single call. With a delay of 0 it comes on the next tick that finds the
    // node running, with that frame's dt.
    Director::instance().scheduler().schedule(this, std::move(callback), delay, key, 0);
}

void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::instance().scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

}  // namespace engine
