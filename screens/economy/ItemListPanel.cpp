/*
 * Builds one merchant row: the title joins the item's name and its price, and the line below is
 * the item's own text. For ginseng the price is first written into the item record, so building a
 * row changes what the list's affordability test and the purchase read afterwards.
 */
#include "screens/economy/ItemListPanel.h"

#include <climits>
#include <cstdio>
#include <string>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Item.h"
#include "screens/economy/ShopPanel.h"
#include "screens/economy/ShopRules.h"
#include "ui/CreateScreen.h"

namespace {

constexpr const char* kSansam = "ITEM_SANSAM";

}  // namespace

ItemListPanel* ItemListPanel::create(Item* item) {
    return CreateScreen(new ItemListPanel(), &ItemListPanel::setUp, item);
}

bool ItemListPanel::setUp(Item* item) {
    if (!item) return false;
    item_ = item;
    std::string info = item->GetInfo();
    if (item->GetID() == kSansam) {
        GameData* game = GameState::getGame();
        Human* head = game ? game->GetMe() : nullptr;
        // The record keeps this price until the next row is built, so the
        // purchase pays what the row showed.
        if (head) item->SetCost(SansamPrice(head->GetAge()));
        // The row shows the stored value plus one, so 4 reads as 5. At INT_MAX it stays there,
        // because adding one would overflow.
        const int bonus = game ? game->GetArchievement(3) : 0;
        ReplaceString(info, "%1", bonus < INT_MAX ? bonus + 1 : INT_MAX);
    }
    char title[512];
    // Formatted after SetCost, or the ginseng title would still show the old price.
    std::snprintf(title, sizeof title, "%s %s", item->GetName().c_str(),
                  GameState::MoneyUnit(item->GetCost(), GameState::MONEY_MINUS_ONLY));
    return shoppanel::Build(this, item->GetImageFilename(), title, shoppanel::kTextRight, info);
}
