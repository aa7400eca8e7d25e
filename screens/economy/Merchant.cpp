/*
 * Runs the merchant's screen, where one tap buys an item at once. The list sends the tapped record
 * through its select command to SelectItem, which applies the item, takes the gold, drops the
 * record from the game's stock and rebuilds the rows from what is left. A refused row goes to the
 * refusal handler instead, which answers with a message about the gold.
 */
#include "screens/economy/Merchant.h"

#include <algorithm>
#include <vector>

#include "app/GameState.h"
#include "model/GameData.h"
#include "model/Item.h"
#include "screens/economy/ItemListLayer.h"
#include "screens/economy/ShopRules.h"
#include "ui/CreateScreen.h"
#include "ui/GameSound.h"
#include "ui/Notice.h"
#include "ui/Refusal.h"

engine::Scene* Merchant::scene() {
    return WrapInScene(create());
}

Merchant* Merchant::create() {
    return CreateScreen(new Merchant(), &Merchant::setUp);
}

bool Merchant::setUp() {
    GameData* game = GameState::getGame();
    if (!game || !Base::init(true)) return false;
    SetMenuButton(COMMON_BACK);
    list_ = ItemListLayer::create(game->GetMyItem());
    if (!list_) return false;
    list_->setPosition(0, 100);
    list_->SetTouchType(BaseListLayer::TOUCH_SELECT);
    list_->SetSelectItemCommand(new SelectItemCommand(this));
    list_->SetRefusalHandler([this](void* data) {
        if (auto* item = static_cast<Item*>(data)) refusal::Tell(this, refusal::GoldShort(item->GetCost()));
    });
    addChild(list_);
    return true;
}

void Merchant::SelectItem(void* object) {
    auto* item = static_cast<Item*>(object);
    GameData* game = GameState::getGame();
    if (!item || !game) return;
    // A dimmed row never reports a tap; the same rule here keeps a stray call
    // from buying on credit.
    if (item->GetCost() > 0 && !CanPay(item->GetCost())) return;
    item->Effect();
    // A cost of zero or less skips the test above, so this can also add gold: a cost of -500 pays
    // the player 500.
    PayGold(item->GetCost());
    GameSound::getInstance()->PlayEffect(GameSound::SE_ITEM);
    Notice::Show(this, BoughtNotice(item->GetName()));
    // A reference, so that the erase changes the game's own stock. ShowStock reads that stock
    // again, so the record has to be gone before it runs.
    std::vector<Item*>& stock = game->GetMyItem();
    auto sold = std::find(stock.begin(), stock.end(), item);
    if (sold != stock.end()) stock.erase(sold);
    ShowStock();
}

void Merchant::ShowStock() {
    // Every row is built again, so rows the new gold no longer covers dim.
    list_->InitData(GameState::getGame()->GetMyItem());
    list_->CreateList();
}
