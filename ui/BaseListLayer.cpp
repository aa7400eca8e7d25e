/*
 * Builds the panels of a data grid on demand and keeps only the rows near the window attached to
 * the scroll node. CreateList resets the bookkeeping; from then on each visit and scroll change
 * runs ShowRowsNearWindow, which compares the wanted row range with the shown one and attaches or
 * detaches just the difference. data_, panels_ and tried_ share one index, so a changed data array
 * needs a CreateList before the rows are used again. Taps arrive in TouchEvent for the items that
 * RebuildTouchItems collects from the panels made so far.
 */
#include "ui/BaseListLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "ui/BaseListPanel.h"

bool BaseListLayer::init(int cellWidth, int cellHeight, int viewHeight, int columns) {
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    listViewHeight_ = viewHeight;
    // RowCount and MakePanel divide by columns_, so it must be at least 1.
    if (columns < 1) {
        engine::log("List with %d columns shown in one column", columns);
        columns = 1;
    }
    columns_ = columns;
    return initScrollLayer();
}

// Rounds up for a part-filled last row: 7 objects in 3 columns give 2 + 1 = 3 rows, and an empty
// list gives 0.
int BaseListLayer::RowCount() const {
    const int n = static_cast<int>(data_.size());
    return n / columns_ + (n % columns_ != 0 ? 1 : 0);
}

void BaseListLayer::CreateList() {
    const int n = static_cast<int>(data_.size());
    int width = static_cast<int>(engine::Director::instance().winSize().width);
    SetScrollArea(width, RowCount() * cellHeight_, listViewHeight_);

    // A rebuild keeps the ticks of the objects still listed, so the count,
    // the marks and the ticked objects keep agreeing. Their panels are made
    // at once, wherever their rows are.
    std::vector<void*> checked;
    // Has to run before panels_ is reassigned below, since the ticks live only in the old panels.
    // Objects are matched by pointer.
    for (const auto& panel : panels_)
        if (panel && panel->IsChecked()) checked.push_back(panel->GetData());
    GetTouchItemArray().clear();
    GetScrollNode()->removeAllChildren(true);
    panels_.assign(static_cast<size_t>(n), engine::RefPtr<BaseListPanel>());
    tried_.assign(static_cast<size_t>(n), false);
    // The scroll node has just been emptied, so the shown range must be empty too; otherwise rows
    // still in the old range would not be attached again.
    firstShownRow_ = endShownRow_ = 0;
    checkCount_ = 0;
    if (!checked.empty()) {
        for (int i = 0; i < n; ++i)
            if (std::find(checked.begin(), checked.end(), data_[i]) != checked.end()) MakePanel(i, true);
        RebuildTouchItems();
    }
    CheckScroll();
}

BaseListPanel* BaseListLayer::MakePanel(int index, bool checked) {
    tried_[index] = true;
    BaseListPanel* panel = CreateListPanel(data_[index]);
    if (!panel) return nullptr;
    // Check toggles and returns the new state, so a fresh, unticked panel comes out ticked and is
    // counted.
    if (checked && panel->Check()) ++checkCount_;
    panel->setAnchorPoint(engine::Vec2(0, 1));
    unsigned row = static_cast<unsigned>(index) / static_cast<unsigned>(columns_);
    // With 2 columns, a view height of 600 and cells 100 high, index 5 is column 1 of row 2: x is
    // one cell width and the top edge is at 600 - 200 = 400.
    panel->setPosition(static_cast<float>((index % columns_) * cellWidth_),
                       static_cast<float>(listViewHeight_ - static_cast<int>(row) * cellHeight_));
    panels_[index] = engine::RefPtr<BaseListPanel>(panel);
    CheckEnable(panel);
    return panel;
}

void BaseListLayer::ShowRow(int row, bool& made) {
    const int n = static_cast<int>(data_.size());
    for (int i = row * columns_; i < (row + 1) * columns_ && i < n; ++i) {
        // MakePanel stands before the || so that it runs even when made is already true. A null
        // result still marks the index as tried, so that cell is not attempted again until the
        // next rebuild.
        if (!tried_[i]) made = MakePanel(i, false) != nullptr || made;
        BaseListPanel* panel = panels_[i].get();
        if (panel && !panel->getParent()) GetScrollNode()->addChild(panel);
    }
}

void BaseListLayer::HideRow(int row) {
    const int n = static_cast<int>(data_.size());
    for (int i = row * columns_; i < (row + 1) * columns_ && i < n; ++i) {
        BaseListPanel* panel = panels_[i].get();
        // panels_ still holds a reference, so the detached panel survives and ShowRow can attach
        // it again.
        if (panel && panel->getParent()) GetScrollNode()->removeChild(panel, false);
    }
}

void BaseListLayer::ShowRowsNearWindow() {
    const int rows = RowCount();
    int first = 0;
    int end = rows;
    if (cellHeight_ > 0) {
        // The window shows content from `offset` down to `offset` plus its
        // height; one row more either side covers a panel taller than its cell.
        const float offset = GetScrollNode()->getPositionY();
        // With cells 100 high, a view height of 400 and an offset of 250, first is 2 - 1 = 1 and
        // end is 7 + 1 = 8, so rows 1 to 7 are attached, as far as they exist.
        first =
            std::clamp(static_cast<int>(std::floor(offset / static_cast<float>(cellHeight_))) - 1, 0, rows);
        end = std::clamp(static_cast<int>(std::ceil((offset + static_cast<float>(listViewHeight_)) /
                                                    static_cast<float>(cellHeight_))) +
                             1,
                         first, rows);
    }
    if (first == firstShownRow_ && end == endShownRow_) return;
    // Both loops compare with the old range, so the two fields may only be updated after them.
    for (int row = firstShownRow_; row < endShownRow_; ++row)
        if (row < first || row >= end) HideRow(row);
    bool made = false;
    for (int row = first; row < end; ++row)
        if (row < firstShownRow_ || row >= endShownRow_) ShowRow(row, made);
    firstShownRow_ = first;
    endShownRow_ = end;
    if (made) RebuildTouchItems();
}

// The panels made so far, in the order of the data.
void BaseListLayer::RebuildTouchItems() {
    std::vector<engine::RefPtr<engine::Node>>& items = GetTouchItemArray();
    items.clear();
    for (const auto& panel : panels_)
        if (panel) items.emplace_back(panel.get());
}

void BaseListLayer::visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) {
    // Screens may move the content themselves (a kept scroll position).
    ShowRowsNearWindow();
    ScrollLayer::visit(renderer, parentToWorld);
}

void BaseListLayer::Refresh() {
    // Loops over a copy, so a CheckEnable override may change the touch items meanwhile. Panels
    // not made yet get their CheckEnable in MakePanel.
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
            // The limit stops only new ticks: with 3 of 3 ticked, a tap on a ticked panel still
            // unticks it and brings the count to 2.
            if (!panel->IsChecked() && checkMax_ > 0 && checkCount_ >= checkMax_) {
                if (refused_) refused_(panel->GetData());
                return;
            }
            checkCount_ += panel->Check() ? 1 : -1;
            Select(panel);
            break;
    }
}
