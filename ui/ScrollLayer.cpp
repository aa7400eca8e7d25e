/*
 * Moves scrollNode_ between offset 0 and MaxOffset() as the finger drags, and on release picks a
 * tap, a long press or nothing. onTouchBegan sets the state that the later touch handlers read,
 * and a drag clears tapCandidate_ on the way. initScrollLayer has to run before SetScrollArea or
 * any touch, since these use scrollNode_.
 */
#include "ui/ScrollLayer.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/input/Touch.h"

namespace {

long long WallClockMillis() {
    return engine::timeOfDayMicros() / 1000;
}

// Shared by all scroll layers and never null, because SetClock puts the wall clock in place of a
// null.
ScrollLayer::Clock g_clock = &WallClockMillis;

}  // namespace

void ScrollLayer::SetClock(Clock clock) {
    g_clock = clock ? clock : &WallClockMillis;
}

long long ScrollLayer::NowMillis() {
    return g_clock();
}

bool ScrollLayer::initScrollLayer() {
    scrollNode_ = engine::Node::create();
    scrollNode_->setPosition(0, 0);
    addChild(scrollNode_);
    setTouchEnabled(true);
    return true;
}

void ScrollLayer::SetScrollArea(int width, int contentHeight, int viewHeight) {
    contentHeight_ = contentHeight;
    viewHeight_ = viewHeight;
    SetClipping(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(viewHeight)));
    // The scroll node gets the size of the view, not of the content: onTouchBegan reads its
    // bounding box as the size of the touch window.
    scrollNode_->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(viewHeight)));
}

// Content 1500 high in a view of 960 can move up by 540; content that fits gives 0 and stays put.
int ScrollLayer::MaxOffset() const {
    return contentHeight_ > viewHeight_ ? contentHeight_ - viewHeight_ : 0;
}

// SetScrollArea leaves the offset alone, so this follows a change of height: if content in a 960
// view goes from 1500 to 1200, an offset of 540 is cut to 240.
void ScrollLayer::CheckScroll() {
    float top = static_cast<float>(MaxOffset());
    if (scrollNode_->getPositionY() > top) scrollNode_->setPosition(0, top);
    ScrollChanged();
}

bool ScrollLayer::onTouchBegan(engine::Touch* touch) {
    if (!isVisible()) return false;
    lastTouch_ = touch->getLocation();
    // The origin is the layer's, not the scroll node's, so the window stays in place while the
    // content moves.
    engine::Vec2 origin = convertToWorldSpace(engine::Vec2(0, 0));
    engine::Rect box = scrollNode_->boundingBox();
    engine::Rect window(origin.x, origin.y, box.size.width, box.size.height);
    if (!window.containsPoint(lastTouch_)) return false;
    tapCandidate_ = true;
    movedDistance_ = 0;
    touchStart_ = NowMillis();
    return true;
}

void ScrollLayer::onTouchMoved(engine::Touch* touch) {
    if (!isVisible()) return;
    engine::Vec2 finger = touch->getLocation();
    float dx = finger.x - lastTouch_.x;
    float dy = finger.y - lastTouch_.y;
    movedDistance_ += static_cast<float>(std::abs(static_cast<int>(dx)) + std::abs(static_cast<int>(dy)));
    if (movedDistance_ >= kDragDistance) tapCandidate_ = false;

    // Past either end the content waits; it moves again once the finger is
    // back where the content stopped.
    float offset = scrollNode_->getPositionY() + dy;
    float top = static_cast<float>(MaxOffset());
    // With offset 0 and lastTouch_.y at 500, a finger at 470 gives -30 and the content is held at
    // 0; at 510 it gives 10 and the content follows again.
    if (offset < 0) {
        scrollNode_->setPosition(0, 0);
    } else if (offset > top) {
        scrollNode_->setPosition(0, top);
    } else {
        scrollNode_->setPosition(scrollNode_->getPositionX(), offset);
        lastTouch_ = finger;
    }
    ScrollChanged();
}

void ScrollLayer::onTouchEnded(engine::Touch*) {
    if (!isVisible()) return;
    // touchItems_ is looked at only after this call, so items an override adds here can still be
    // matched.
    if (tapCandidate_) ScrollChanged();
    if (tapCandidate_ && !touchItems_.empty()) {
        engine::Vec2 origin = convertToWorldSpace(engine::Vec2(0, 0));
        // Takes the point into the scroll node's coordinates: a finger at y 700, with the layer at
        // 100 and the content scrolled by 200, gives 400. Where items overlap, the first in the
        // list wins.
        engine::Vec2 point(
            static_cast<float>(static_cast<int>(lastTouch_.x - origin.x)),
            static_cast<float>(static_cast<int>(lastTouch_.y - origin.y - scrollNode_->getPositionY())));
        long long held = NowMillis() - touchStart_;
        // A copy: the handlers may rebuild the list.
        std::vector<engine::RefPtr<engine::Node>> items = touchItems_;
        for (const auto& item : items) {
            if (!item->boundingBox().containsPoint(point)) continue;
            if (held < kLongPressMillis) {
                TouchEvent(item.get());
            } else {
                TouchLongEvent(item.get());
            }
            return;
        }
    }
    tapCandidate_ = false;
}

void ScrollLayer::onTouchCancelled(engine::Touch*) {
    tapCandidate_ = false;
}
