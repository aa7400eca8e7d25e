/*
 * Turns a vector of ancestors into a one-column list. The base list keeps them as untyped
 * pointers, CreateListPanel makes the row for one of them, and Select passes a tapped row's
 * ancestor to the command.
 */
#include "screens/succession/AncestorListLayer.h"

#include "screens/succession/AncestorListPanel.h"

AncestorListLayer* AncestorListLayer::create(std::vector<Ancestor*> ancestors) {
    auto* list = new AncestorListLayer();
    if (!list->initWithAncestors(std::move(ancestors))) {
        list->release();
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool AncestorListLayer::initWithAncestors(std::vector<Ancestor*> ancestors) {
    if (!BaseListLayer::init(0, kRowHeight, kViewHeight, 1)) return false;
    // The data must be set before CreateList. Each element goes in as an Ancestor pointer, which
    // is what makes the cast back in CreateListPanel valid.
    SetDataArray(std::vector<void*>(ancestors.begin(), ancestors.end()));
    CreateList();
    return true;
}

BaseListPanel* AncestorListLayer::CreateListPanel(void* object) {
    return AncestorListPanel::create(static_cast<Ancestor*>(object));
}

void AncestorListLayer::Select(BaseListPanel* panel) {
    if (!panel) return;
    if (void* data = panel->GetData()) ExecuteSelectItemCommand(data);
}
