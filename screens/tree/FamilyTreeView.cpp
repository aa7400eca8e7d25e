/*
 * Pans a clipped window over a tree layout and keeps nodes only for the cards in it. Each pan goes
 * through SetScroll, which limits the position, moves content_ and calls Refresh to match built_
 * to the visible cards. The touch methods share moved_, which decides whether a touch ends as a
 * pan or as a tap passed to onTap_.
 */
#include "screens/tree/FamilyTreeView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/scene/ClipNode.h"
#include "screens/tree/TreeCard.h"
#include "ui/CreateScreen.h"

namespace tree {

namespace {

// A finger that moved less than this taps instead of panning.
constexpr float kTapSlop = 20;

}  // namespace

FamilyTreeView* FamilyTreeView::create(Layout layout, const engine::Rect& area) {
    return CreateScreen(new FamilyTreeView(), &FamilyTreeView::setUp, std::move(layout), area);
}

bool FamilyTreeView::setUp(Layout layout, const engine::Rect& area) {
    layout_ = std::move(layout);
    area_ = area;
    clip_ = engine::ClipNode::create(area.size);
    clip_->setAnchorPoint(engine::Vec2(0, 0));
    clip_->setPosition(area.origin);
    addChild(clip_, 0);
    content_ = engine::Node::create();
    content_->setAnchorPoint(engine::Vec2(0, 0));
    content_->setContentSize(layout_.Size());
    clip_->addChild(content_, 0);
    setTouchPriority(10);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Comes last because it needs layout_, area_ and content_, and it builds the first cards.
    SetScroll(engine::Vec2(0, 0));
    return true;
}

void FamilyTreeView::SetScroll(engine::Vec2 scroll) {
    const engine::Size size = layout_.Size();
    const float maxX = std::max(0.0f, size.width - area_.size.width);
    const float maxY = std::max(0.0f, size.height - area_.size.height);
    // A tree shorter than the window hangs from its top.
    scroll_.x = std::clamp(scroll.x, 0.0f, maxX);
    // A tree 600 high in a window of 800 gets -200, which lifts the content by 200 so the tops
    // meet. At 1000 high the range is 0 to 200.
    scroll_.y = size.height < area_.size.height ? size.height - area_.size.height : std::clamp(scroll.y, 0.0f, maxY);
    content_->setPosition(engine::Vec2(-std::round(scroll_.x), -std::round(scroll_.y)));
    Refresh();
}

void FamilyTreeView::ShowCard(int index) {
    if (index < 0 || index >= static_cast<int>(layout_.Cards().size())) return;
    const engine::Vec2 c = layout_.Cards()[index].center;
    // Centres the card across and puts its centre 1.2 row steps below the window's top, before
    // SetScroll limits the result.
    SetScroll(engine::Vec2(c.x - area_.size.width / 2, c.y - area_.size.height + Layout::kRowStep * 1.2f));
}

void FamilyTreeView::Refresh() {
    // Rounded just as the content's position is, so the cards chosen match what is drawn.
    const engine::Rect window(std::round(scroll_.x), std::round(scroll_.y), area_.size.width, area_.size.height);
    layout_.Visible(window, visible_);
    for (auto it = built_.begin(); it != built_.end();) {
        // The binary search relies on Layout::Visible filling visible_ in ascending order.
        if (std::binary_search(visible_.begin(), visible_.end(), it->first)) {
            ++it;
            continue;
        }
        // The node leaves its parent before its map entry goes; built_ must never name a card that
        // is no longer a child of content_.
        content_->removeChild(it->second);
        it = built_.erase(it);
    }
    for (int index : visible_) {
        if (built_.count(index)) continue;
        if (engine::Node* card = BuildCard(layout_, index)) {
            content_->addChild(card, 0);
            built_[index] = card;
        }
    }
}

bool FamilyTreeView::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 at = touch->getLocation();
    // A touch that starts outside the window is refused and stays available to other layers.
    if (!area_.containsPoint(at)) return false;
    moved_ = false;
    return true;
}

void FamilyTreeView::onTouchMoved(engine::Touch* touch) {
    const engine::Vec2 from = touch->getStartLocation();
    const engine::Vec2 at = touch->getLocation();
    // Once set, moved_ stays set for the rest of the touch, so a finger that pans and comes back
    // to its start does not tap.
    if (std::hypot(at.x - from.x, at.y - from.y) >= kTapSlop) moved_ = true;
    if (moved_) SetScroll(scroll_ - touch->getDelta());
}

void FamilyTreeView::onTouchEnded(engine::Touch* touch) {
    if (moved_ || !onTap_) return;
    // From screen to tree: a touch at (300, 400) with the window at (0, 100) and a scroll of (50,
    // 20) hits the tree at (350, 320).
    const engine::Vec2 point = touch->getLocation() - area_.origin + scroll_;
    const int index = layout_.CardAt(point);
    if (index >= 0) onTap_(layout_.Cards()[index]);
}

void FamilyTreeView::onTouchCancelled(engine::Touch*) {
    moved_ = false;
}

}  // namespace tree
