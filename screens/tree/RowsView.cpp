/*
 * Scrolls a column of wrapped texts and keeps labels only for rows near the window. setUp measures
 * every row once into tops_, which Refresh then searches to find the rows to build or drop. All
 * scrolling goes through SetScroll, which limits the offset and then refreshes.
 */
#include "screens/tree/RowsView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Label.h"
#include "screens/tree/WrappedText.h"
#include "ui/CreateScreen.h"

namespace tree {

namespace {

constexpr int kMargin = 24;

}  // namespace

RowsView* RowsView::create(std::vector<Row> rows, const engine::Rect& area) {
    return CreateScreen(new RowsView(), &RowsView::setUp, std::move(rows), area);
}

bool RowsView::setUp(std::vector<Row> rows, const engine::Rect& area) {
    rows_ = std::move(rows);
    area_ = area;
    tops_.reserve(rows_.size() + 1);
    float top = 0;
    for (const Row& row : rows_) {
        tops_.push_back(top);
        const int width = static_cast<int>(area.size.width) - 2 * kMargin - row.indent;
        // A text 22 high takes the minimum of 40, while one 60 high takes 74; the 14 is the space
        // around the text.
        top += std::max(kRowHeight, WrappedHeight(row.text, width, row.fontSize) + 14);
    }
    // The extra last entry is the column's full height. It also keeps tops_.back() valid when
    // there are no rows.
    tops_.push_back(top);
    clip_ = engine::ClipNode::create(area.size);
    clip_->setAnchorPoint(engine::Vec2(0, 0));
    clip_->setPosition(area.origin);
    addChild(clip_, 0);
    content_ = engine::Node::create();
    content_->setAnchorPoint(engine::Vec2(0, 0));
    clip_->addChild(content_, 0);
    setTouchPriority(10);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    SetScroll(0);
    return true;
}

void RowsView::SetScroll(float scroll) {
    // Rows 1000 high in a window of 800 can scroll by 224, so the last one clears the bottom edge
    // by the margin.
    const float most = std::max(0.0f, tops_.back() + kMargin - area_.size.height);
    scroll_ = std::clamp(scroll, 0.0f, most);
    // Row i's top sits i rows below the window's top, lifted by the scroll.
    content_->setPosition(0, std::round(scroll_));
    Refresh();
}

void RowsView::Refresh() {
    // The rows whose span meets the window, found by their tops.
    const auto from = std::upper_bound(tops_.begin(), tops_.end(), scroll_);
    // One less than the search result is the row at the scroll position; the second step back adds
    // the row above it, whose end can still show because rows are drawn half a margin lower than
    // tops_ says.
    const int first = std::max(0, static_cast<int>(from - tops_.begin()) - 2);
    const auto to = std::upper_bound(tops_.begin(), tops_.end(), scroll_ + area_.size.height);
    // Reaches one row past the window's bottom. With no rows this is -1, and the building loop
    // does not run.
    const int last = std::min(static_cast<int>(rows_.size()) - 1, static_cast<int>(to - tops_.begin()));
    for (auto it = built_.begin(); it != built_.end();) {
        if (it->first >= first && it->first <= last) {
            ++it;
            continue;
        }
        content_->removeChild(it->second);
        it = built_.erase(it);
    }
    for (int i = first; i <= last; ++i) {
        if (built_.count(i)) continue;
        const Row& row = rows_[i];
        const int x = kMargin + row.indent;
        // The y axis points up, so later rows get smaller values. In a window of 800 the first
        // text starts at 781: 12 for half the margin and 7 for half the row's spacing.
        const int top = static_cast<int>(area_.size.height - kMargin / 2 - tops_[i] - 7);
        engine::Label* label = AddWrapped(content_, row.text, x, top, static_cast<int>(area_.size.width) - x - kMargin,
                                          row.fontSize, row.color);
        if (label) built_[i] = label;
    }
}

bool RowsView::onTouchBegan(engine::Touch* touch) {
    return area_.containsPoint(touch->getLocation());
}

void RowsView::onTouchMoved(engine::Touch* touch) {
    // Moving the finger up gives a positive delta, which lifts the rows and raises the scroll.
    SetScroll(scroll_ + touch->getDelta().y);
}

}  // namespace tree
