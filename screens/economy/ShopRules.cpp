/*
 * Does the arithmetic and the wording of a trade. Testing and paying are separate steps: PayGold
 * does not look at the balance, so a caller has to ask CanPay first. The notices take their text
 * from the system strings and fill in the placeholders.
 */
#include "screens/economy/ShopRules.h"

#include <climits>

#include "app/GameState.h"
#include "app/StringUtil.h"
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

namespace {

std::string Filled(const char* id, const std::string& name) {
    std::string text = GameState::getInstance()->GetSystemString(id);
    ReplaceString(text, "%1", name);
    return text;
}

}  // namespace

std::string BoughtNotice(const std::string& name) {
    return Filled("NOTICE_BOUGHT", name);
}

std::string HiredNotice(const std::string& name) {
    return Filled("NOTICE_HIRED", name);
}

std::string SoldNotice(const std::string& name, int price) {
    std::string text = Filled("NOTICE_SOLD", name);
    ReplaceString(text, "%2", GameState::MoneyUnit(price, GameState::MONEY_UNSIGNED));
    return text;
}

int SansamPrice(int headAge) {
    // Worked out in long long, since a very large age would overflow an int. Age 24 gives 8,000
    // and is raised to 10,000, age 25 gives exactly 10,000, and age 40 gives 40,000.
    const long long price = (static_cast<long long>(headAge) - 20) * 2000;
    if (price <= 9999) return 10000;
    return price > INT_MAX ? INT_MAX : static_cast<int>(price);
}
