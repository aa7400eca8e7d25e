/*
 * Builds list rows for a set of persons and reports back which one was tapped or which are ticked.
 * The persons pass through the base list as void pointers and are cast back to Human when a row is
 * made, so the data array must hold nothing else.
 */
#include "ui/HumanListLayer.h"
#include "ui/CreateScreen.h"

#include "ui/AttrListPanel.h"
#include "ui/CharacterListPanel.h"
#include "ui/HumanListPanel.h"
#include "ui/WifeListPanel.h"

HumanListLayer* HumanListLayer::create(std::vector<Human*> humans, TYPE type) {
    return CreateScreen(new HumanListLayer(), &HumanListLayer::initWithHumans, std::move(humans), type);
}

bool HumanListLayer::initWithHumans(std::vector<Human*> humans, TYPE type) {
    // Set before the rows are made, because CreateListPanel chooses the row class by it.
    type_ = type;
    if (!BaseListLayer::init(0, kRowHeight, kViewHeight, 1)) return false;
    SetDataArray(std::vector<void*>(humans.begin(), humans.end()));
    CreateList();
    return true;
}

BaseListPanel* HumanListLayer::CreateListPanel(void* object) {
    auto* human = static_cast<Human*>(object);
    switch (type_) {
        case LIST_WIFE:
            return WifeListPanel::create(human);
        case LIST_ATTR_POW:
            return AttrListPanel::create(human, AttrListPanel::HIGHLIGHT_POW);
        case LIST_ATTR_INT:
            return AttrListPanel::create(human, AttrListPanel::HIGHLIGHT_INT);
        case LIST_ATTR_DEX:
            return AttrListPanel::create(human, AttrListPanel::HIGHLIGHT_DEX);
        case LIST_ATTR_CON:
            return AttrListPanel::create(human, AttrListPanel::HIGHLIGHT_CON);
        case LIST_ATTR:
            return AttrListPanel::create(human, 0);
        case LIST_CHARACTER:
            return CharacterListPanel::create(human);
        case LIST_HUMAN:
        default:
            return HumanListPanel::create(human);
    }
}

void HumanListLayer::Select(BaseListPanel* panel) {
    if (!panel) return;
    // A row without data sends no command.
    if (void* data = panel->GetData()) ExecuteSelectItemCommand(data);
}

std::vector<Human*> HumanListLayer::GetCheckedList() {
    std::vector<Human*> checked;
    for (const auto& item : GetTouchItemArray()) {
        // The cast gives null for a row that is not a HumanListPanel or derived from it; such a
        // row is skipped.
        auto* panel = dynamic_cast<HumanListPanel*>(item.get());
        if (panel && panel->IsChecked()) checked.push_back(panel->GetHuman());
    }
    return checked;
}
