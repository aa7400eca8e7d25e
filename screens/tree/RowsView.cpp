#include "screens/tree/RowsView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Label.h"
#include "ui/NodeHelpers.h"

namespace tree {

namespace {

constexpr int kMargin = 24;

}  // namespace

RowsView* RowsView::create(std::vector<Row> rows, const engine::Rect& area) {
    auto* view = new RowsView();
    if (!view->setUp(std::move(rows), area)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool RowsView::setUp(std::vector<Row> rows, const engine::Rect& area) {
    rows_ = std::move(rows);
    area_ = area;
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
    const float most = std::max(0.0f, rows_.size() * kRowHeight + kMargin - area_.size.height);
    scroll_ = std::clamp(scroll, 0.0f, most);
    // Row i's top sits i rows below the window's top, lifted by the scroll.
    content_->setPosition(0, std::round(scroll_));
    Refresh();
}

void RowsView::Refresh() {
    const int first = std::max(0, static_cast<int>(std::floor(scroll_ / kRowHeight)) - 1);
    const int last = std::min(static_cast<int>(rows_.size()) - 1,
                              static_cast<int>(std::ceil((scroll_ + area_.size.height) / kRowHeight)));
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
        const int y = static_cast<int>(area_.size.height - kMargin / 2 - (i + 0.5f) * kRowHeight);
        engine::Label* label =
            CreateLabel(content_, LabelDef(row.text.c_str()).At(x, y).FontSize(row.fontSize).Color(row.color));
        if (!label) continue;
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        FitLabel(label, static_cast<int>(area_.size.width) - x - kMargin);
        built_[i] = label;
    }
}

bool RowsView::onTouchBegan(engine::Touch* touch) {
    return area_.containsPoint(touch->getLocation());
}

void RowsView::onTouchMoved(engine::Touch* touch) {
    SetScroll(scroll_ + touch->getDelta().y);
}

}  // namespace tree
