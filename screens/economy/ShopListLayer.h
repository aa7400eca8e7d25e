#pragma once
// The one-column list the merchant and the hiring screen share: one 70-high
// row per catalogue record in a 760-high window, a tapped row's record sent
// to the screen through the invoker.
#include <vector>

#include "ui/BaseListLayer.h"
#include "ui/BaseListPanel.h"
#include "ui/Command.h"
#include "ui/CreateScreen.h"

template <class Record>
class ShopListLayer : public BaseListLayer, public Invoker {
public:
    static constexpr int kRowHeight = 70;
    static constexpr int kViewHeight = 760;

    using BaseListLayer::init;
    bool init(std::vector<Record*> records) {
        if (!BaseListLayer::init(0, kRowHeight, kViewHeight, 1)) return false;
        InitData(std::move(records));
        CreateList();
        return true;
    }
    // The rows to show, in order; CreateList builds them.
    void InitData(std::vector<Record*> records) {
        SetDataArray(std::vector<void*>(records.begin(), records.end()));
    }
    void Select(BaseListPanel* panel) override {
        if (!panel) return;
        if (void* data = panel->GetData()) ExecuteSelectItemCommand(data);
    }

protected:
    ShopListLayer() = default;

    // The engine's create pattern for the concrete lists.
    template <class List>
    static List* Make(std::vector<Record*> records) {
        List* list = new List();
        return KeepIfSetUp(list, list->init(std::move(records)));
    }
};
