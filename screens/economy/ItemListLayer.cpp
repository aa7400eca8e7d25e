#include "screens/economy/ItemListLayer.h"

#include "model/Item.h"
#include "screens/economy/ItemListPanel.h"
#include "screens/economy/ShopRules.h"

ItemListLayer* ItemListLayer::create(std::vector<Item*> items) {
    return Make<ItemListLayer>(std::move(items));
}

BaseListPanel* ItemListLayer::CreateListPanel(void* object) {
    auto* item = static_cast<Item*>(object);
    ItemListPanel* panel = ItemListPanel::create(item);
    // The panel sets the ginseng price, so the test follows it.
    if (panel && item->GetCost() > 0 && !CanPay(item->GetCost())) panel->Enable(false);
    return panel;
}
