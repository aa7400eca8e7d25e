#pragma once
// The merchant: this year's items, each bought with one tap while the player
// can afford it. A bought item is gone until the year end brings new stock.
#include "ui/Base.h"
#include "ui/Command.h"

namespace engine {
class Scene;
}

class Item;
class ItemListLayer;

class Merchant : public Base, public Receiver {
public:
    static engine::Scene* scene();
    static Merchant* create();

    // Buys the item: its effect, its price, and it leaves this year's stock.
    void SelectItem(void* object) override;

    ItemListLayer* GetItemList() const { return list_; }

protected:
    Merchant() = default;
    bool setUp();

private:
    // Shows the items on sale as they stand now.
    void ShowStock();

    ItemListLayer* list_ = nullptr;  // child
};
