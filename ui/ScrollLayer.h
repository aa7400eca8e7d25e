#pragma once
// A vertically scrolling window: its content hangs on the scroll node, which
// follows the finger exactly between the two ends (no inertia). A touch that
// barely moved is a tap on the touch item under it: short taps go to
// TouchEvent, presses of 300 ms or more to TouchLongEvent.
#include <vector>

#include "engine/base/Ref.h"
#include "ui/ClippingLayer.h"

class ScrollLayer : public ClippingLayer {
public:
    // Finger travel (|dx| + |dy| summed) that turns a tap into a drag.
    static constexpr float kDragDistance = 100;
    // The longest press that still counts as a short tap.
    static constexpr int kLongPressMillis = 300;

    virtual void TouchEvent(engine::Node* item) { (void)item; }
    virtual void TouchLongEvent(engine::Node* item) { (void)item; }

    void SetScrollArea(int width, int contentHeight, int viewHeight);
    engine::Node* GetScrollNode() const { return scrollNode_; }
    std::vector<engine::RefPtr<engine::Node>>& GetTouchItemArray() { return touchItems_; }
    int GetLayerHeight() const { return viewHeight_; }
    int GetContentHeight() const { return contentHeight_; }
    // Pulls the content back when it is scrolled past its lower end.
    void CheckScroll();

    // Milliseconds of the clock that times presses; replaceable so a press
    // can be timed by something other than the wall clock. Null restores it.
    using Clock = long long (*)();
    static void SetClock(Clock clock);
    static long long NowMillis();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    ScrollLayer() = default;
    bool initScrollLayer();
    int MaxOffset() const;
    // The content has moved, or a tap is about to be matched to an item.
    virtual void ScrollChanged() {}

private:
    engine::Node* scrollNode_ = nullptr;  // a child of the layer
    engine::Vec2 lastTouch_;
    int viewHeight_ = 960;
    int contentHeight_ = 0;
    std::vector<engine::RefPtr<engine::Node>> touchItems_;
    bool tapCandidate_ = false;
    float movedDistance_ = 0;
    long long touchStart_ = 0;
};
