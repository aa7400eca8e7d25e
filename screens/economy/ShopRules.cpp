#include "screens/economy/ShopRules.h"

#include <climits>

#include "app/GameState.h"
#include "model/GameData.h"

bool CanPay(int cost) {
    GameData* game = GameState::getGame();
    return game && game->GetPlayerGold() >= cost;
}

void PayGold(int cost) {
    GameData* game = GameState::getGame();
    if (!game) return;
    // INT_MIN has no positive twin; a cost that low pays the most an int holds.
    game->AddPlayerGold(cost == INT_MIN ? INT_MAX : -cost);
}

int SansamPrice(int headAge) {
    const long long price = (static_cast<long long>(headAge) - 20) * 2000;
    if (price <= 9999) return 10000;
    return price > INT_MAX ? INT_MAX : static_cast<int>(price);
}
