#pragma once
// The scene graph's element: a reference-counted node with a transform,
// colour, children ordered by z-order, a life cycle driven by the director,
// and access to the actions and timers that animate it.
//
// Ownership: a parent retains each child; removing a child releases it.
// Removing nodes from callbacks, actions, touch handlers or while the parent's
// children are being walked is safe: the engine walks snapshots of the child
// list and keeps each node alive while it calls into it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Renderer;

class Node : public Ref {
public:
    static Node* create();

    // --- tree --------------------------------------------------------------
    // Retains the child. Equal z-orders keep their insertion order.
    virtual void addChild(Node* child, int zOrder = 0, int tag = -1);
    Node* getChildByTag(int tag) const;  // first direct child with the tag
    // A copy in drawing order, so callers may remove children while walking it.
    std::vector<Node*> getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // `cleanup` stops the removed subtree's actions and timers.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    // Moves the child to the end of its new z-order group.
    void reorderChild(Node* child, int zOrder);
    void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // An untyped pointer for the owner's bookkeeping (never dereferenced here).
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

    // --- geometry ----------------------------------------------------------
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Fraction of the content size that sits at the position.
    void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size size) { contentSize_ = size; }
    Size getContentSize() const { return contentSize_; }
    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float sx) { scaleX_ = sx; }
    void setScaleY(float sy) { scaleY_ = sy; }
    float getScale() const { return scaleX_; }  // the x scale when they differ
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise on screen.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and under visible ancestors.
    bool isVisibleInTree() const;

    // The content rectangle in the parent's space (axis aligned around a rotation).
    Rect boundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    // Where the node's position lies in the world (design space, origin bottom left).
    Vec2 getWorldPosition() const;

    // --- colour ------------------------------------------------------------
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    // Own value times what cascading ancestors pass down.
    std::uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;
    // When on, this node's opacity / colour multiplies into its children's.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- life cycle (overrides must call the base) -------------------------
    virtual void onEnter();
    // The entry transition finished: after a fade ends, or right after
    // onEnter when the scene came in without one.
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- drawing -----------------------------------------------------------
    // Draws children below zero, then this node, then the other children.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // --- actions -----------------------------------------------------------
    // Retains the action and starts it on this node. Returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- timers (they only tick while the node is running) -----------------
    void scheduleUpdate();  // update(dt) every frame
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls `callback` every `interval` seconds (0: every frame); a key that
    // is already scheduled on this node is replaced.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // Once, `delay` seconds from now.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();  // the update included
    bool isScheduled(const std::string& key) const;

protected:
    Node();
    ~Node() override;

    // Calls fn for every child in drawing order, on a snapshot, keeping each
    // child alive during its call and skipping those removed meanwhile.
    void forEachChild(const std::function<void(Node*)>& fn);
    bool enteredTransitionFinished() const { return transitionFinished_; }

private:
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int zOrder_ = 0;
    int tag_ = -1;
    void* userData_ = nullptr;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;

    std::uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool transitionFinished_ = false;
};

}  // namespace engine
