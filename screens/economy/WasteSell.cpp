/*
 * Sells what the family owns: the current home level, the current car level, or one work of art at
 * a time. BuildSections gives each thing that can go a SELL button, whose tap only asks, through
 * AskSale; the sale itself runs from the message box's callback. The Sell method tests again,
 * lowers the level or the count, adds the gold and calls Refresh.
 */
#include "screens/economy/WasteSell.h"

#include <cstdio>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "model/GameData.h"
#include "screens/economy/ShopRules.h"
#include "ui/CreateScreen.h"
#include "ui/CustomMessageBox.h"
#include "ui/GameSound.h"
#include "ui/Notice.h"
#include "ui/SceneManager.h"

namespace {

// At the gold cap a sale would bring nothing, so art is not offered there.
constexpr int kGoldForArtSale = GameData::kGoldMax - 1;

constexpr const char* kSaleBox = "LUXURY_SALE";

GameData* Game() {
    return GameState::getGame();
}

// The trades test what their buttons were shown for, so that a stray call
// cannot take a level below 0 or sell art that is not there.
// What the family owns, to tell whether a sale went through.
long long Holdings() {
    // A sale lowers one of the three and leaves the others alone, so the sum moves whenever one
    // went through: home 2, car 1 and art 3 give 2 + 8 + 192 = 202, and 194 once the car level
    // drops by one. The LL factors keep a large art count from overflowing an int.
    return Game()->GetHomeLevel() + 8LL * Game()->GetCarLevel() + 64LL * Game()->GetArtCount();
}

bool CanSellArt() {
    return Game()->GetArtCount() >= 1 && Game()->GetPlayerGold() <= kGoldForArtSale;
}

}  // namespace

engine::Scene* WasteSell::scene() {
    return WrapInScene(create());
}

WasteSell* WasteSell::create() {
    return CreateScreen(new WasteSell(), &WasteSell::setUp);
}

WasteSell::WasteSell() : LuxuryScreen("BUY", "Buy", SceneManager::SCENE_WASTE) {}

void WasteSell::BuildSections(engine::Menu* menu) {
    GameData* game = Game();
    const int home = game->GetHomeLevel();
    // Level 0 leaves nothing to sell, so the section is left out.
    if (home > 0) {
        AddPicture(game->GetHomeImageFilename(home), kHomeY);
        AddLines({{game->GetHomeName(home), 830}, {game->GetHomeSellCostText(home), 790}});
        const std::string name = game->GetHomeName(home);
        // The same integer half that SellHome pays, so the question and the gold agree: a cost of
        // 25,001 gives 12,500 in both.
        const int price = game->GetHomeCost(home) / 2;
        AddButton(menu, "SELL", kHomeButtonY,
                  [this, name, price](engine::Ref*) { AskSale(name, price, &WasteSell::SellHome); });
    }
    const int car = game->GetCarLevel();
    if (car > 0) {
        AddPicture(game->GetCarImageFilename(car), kCarY);
        AddLines({{game->GetCarName(car), 560}, {game->GetCarSellCostText(car), 520}});
        const std::string name = game->GetCarName(car);
        const int price = game->GetCarCost(car) / 2;
        AddButton(menu, "SELL", kCarButtonY,
                  [this, name, price](engine::Ref*) { AskSale(name, price, &WasteSell::SellCar); });
    }
    // The same test that SellArt makes, so the art section also disappears while the gold is at
    // its cap.
    if (CanSellArt()) {
        AddPicture(GameState::getInstance()->GetResource("ART"), kArtY);
        char line[256];
        std::snprintf(line, sizeof line, "%s x %d", GameState::getInstance()->GetSystemString("ART"),
                      game->GetArtCount());
        AddLines({{line, 300}, {GameState::MoneyUnit(kArtValue, GameState::MONEY_UNSIGNED), 260}});
        AddButton(menu, "SELL", kArtButtonY, [this](engine::Ref*) {
            AskSale(GameState::getInstance()->GetSystemString("ART_PIECE"), kArtValue, &WasteSell::SellArt);
        });
    }
}

std::string WasteSell::SaleQuestion(const std::string& what, int price) {
    std::string message = GameState::getInstance()->GetSystemString("ASK_SELL");
    ReplaceString(message, "%1", what);
    ReplaceString(message, "%2", GameState::MoneyUnit(price, GameState::MONEY_UNSIGNED));
    return message;
}

void WasteSell::AskSale(const std::string& what, int price, void (WasteSell::*sell)(engine::Ref*)) {
    // The callback holds its own copies of the name and the price. Here the name is only a
    // reference, for art to a temporary string that is gone once AskSale returns.
    CustomMessageBox::Ask(this, SaleQuestion(what, price), kSaleBox, [this, sell, what, price] {
        const long long before = Holdings();
        (this->*sell)(nullptr);
        // The Sell methods return nothing, so changed holdings are the sign that the sale did not
        // stop at its own test.
        if (Holdings() != before) Notice::Show(this, SoldNotice(what, price));
    });
}

void WasteSell::SellHome(engine::Ref*) {
    GameData* game = Game();
    if (game->GetHomeLevel() <= 0) return;
    // A level sells for half of what it cost.
    const int value = game->GetHomeCost(game->GetHomeLevel());
    // The value had to be read before this: once the level drops, the same lookup gives the cost
    // of the lower level.
    game->DecreaseHomeLevel();
    game->AddPlayerGold(value / 2);
    GameSound::getInstance()->PlayEffect(GameSound::SE_FAIL);
    Refresh();
}

void WasteSell::SellCar(engine::Ref*) {
    GameData* game = Game();
    if (game->GetCarLevel() <= 0) return;
    const int value = game->GetCarCost(game->GetCarLevel());
    game->DecreaseCarLevel();
    game->AddPlayerGold(value / 2);
    GameSound::getInstance()->PlayEffect(GameSound::SE_FAIL);
    Refresh();
}

void WasteSell::SellArt(engine::Ref*) {
    if (!CanSellArt()) return;
    GameData* game = Game();
    // CanSellArt asked for at least one piece, so the count cannot fall below 0.
    game->SetArtCount(game->GetArtCount() - 1);
    game->AddPlayerGold(kArtValue);
    GameSound::getInstance()->PlayEffect(GameSound::SE_ITEM);
    Refresh();
}
