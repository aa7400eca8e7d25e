#pragma once
// The merchant's list: the items still on sale, the ones the player cannot
// afford dimmed.
#include <vector>

#include "screens/economy/ShopListLayer.h"

class Item;

class ItemListLayer : public ShopListLayer<Item> {
public:
    // Null when the list cannot be set up.
    static ItemListLayer* create(std::vector<Item*> items);
    // A free (or paying) item is always on offer; one that costs more than
    // the gold is dimmed and ignores taps.
    BaseListPanel* CreateListPanel(void* object) override;

private:
    friend class ShopListLayer<Item>;
    ItemListLayer() = default;
};
