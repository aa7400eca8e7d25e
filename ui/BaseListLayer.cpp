#include "ui/BaseListLayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "ui/BaseListPanel.h"

bool BaseListLayer::init(int cellWidth, int cellHeight, int viewHeight, int columns) {
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    listViewHeight_ = viewHeight;
    if (columns < 1) {
        engine::log("List with %d columns shown in one column", columns);
        columns = 1;
    }
    columns_ = columns;
    return initScrollLayer();
}

void BaseListLayer::CreateList() {
    const int n = static_cast<int>(data_.size());
    int rows = n / columns_ + (n % columns_ != 0 ? 1 : 0);
    int width = static_cast<int>(engine::Director::instance().winSize().width);
    SetScrollArea(width, rows * cellHeight_, listViewHeight_);

    // A rebuild keeps the ticks of the objects still listed, so the count,
    // the marks and the ticked objects keep agreeing.
    std::vector<void*> checked;
    for (const auto& item : GetTouchItemArray()) {
        auto* panel = dynamic_cast<BaseListPanel*>(item.get());
        if (panel && panel->IsChecked()) checked.push_back(panel->GetData());
    }
    GetTouchItemArray().clear();
    GetScrollNode()->removeAllChildren(true);
    checkCount_ = 0;
    for (int i = 0; i < n; ++i) {
        BaseListPanel* panel = CreateListPanel(data_[i]);
        if (!panel) continue;
        if (std::find(checked.begin(), checked.end(), panel->GetData()) != checked.end() && panel->Check())
            ++checkCount_;
        panel->setAnchorPoint(engine::Vec2(0, 1));
        unsigned row = static_cast<unsigned>(i) / static_cast<unsigned>(columns_);
        panel->setPosition(static_cast<float>((i % columns_) * cellWidth_),
                           static_cast<float>(listViewHeight_ - static_cast<int>(row) * cellHeight_));
        GetScrollNode()->addChild(panel);
        GetTouchItemArray().emplace_back(panel);
        CheckEnable(panel);
    }
    CheckScroll();
}

void BaseListLayer::Refresh() {
    std::vector<engine::RefPtr<engine::Node>> items = GetTouchItemArray();
    for (const auto& item : items) {
        if (auto* panel = dynamic_cast<BaseListPanel*>(item.get())) CheckEnable(panel);
    }
}

void BaseListLayer::TouchEvent(engine::Node* item) {
    auto* panel = dynamic_cast<BaseListPanel*>(item);
    if (!touchable_ || !panel) return;
    if (!panel->IsEnabled()) {
        if (refused_) refused_(panel->GetData());
        return;
    }
    switch (touchType_) {
        case TOUCH_SELECT:
            Select(panel);
            break;
        case TOUCH_CHECK:
            if (!panel->IsChecked() && checkMax_ > 0 && checkCount_ >= checkMax_) return;
            checkCount_ += panel->Check() ? 1 : -1;
            Select(panel);
            break;
    }
}
