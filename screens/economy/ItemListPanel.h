#pragma once
// One merchant row: the item's picture, its name with the price, and what it does.
#include "ui/BaseListPanel.h"

class Item;

class ItemListPanel : public BaseListPanel {
public:
    // Null for a null item or when the background or a label cannot be made.
    static ItemListPanel* create(Item* item);
    bool setUp(Item* item);
    void* GetData() override { return item_; }

protected:
    ItemListPanel() = default;

private:
    Item* item_ = nullptr;  // not owned: a catalogue record
};
