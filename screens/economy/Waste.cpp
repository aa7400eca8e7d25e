/*
 * Offers the next home level, the next car level and one work of art, and carries out the
 * purchases. BuildSections lays out the sections that still have something to buy and ends each
 * with a BUY button or the gold that is missing. A tap runs the matching Buy method, which repeats
 * the button's test, changes the game and the gold, and calls Refresh to build the sections from
 * the new state. The game is used here without a null check because setUp fails when none is
 * running.
 */
#include "screens/economy/Waste.h"

#include <cstdio>

#include "app/GameState.h"
#include "model/GameData.h"
#include "screens/economy/ShopRules.h"
#include "ui/CreateScreen.h"
#include "ui/GameSound.h"
#include "ui/Notice.h"
#include "ui/SceneManager.h"

namespace {

// Levels count from 0, so the top one is one less than their number.
constexpr int kTopLevel = GameData::LUXURY_LEVELS - 1;
// Past this the art count could not grow by one.
constexpr int kArtCountMax = 1999999999;

GameData* Game() {
    return GameState::getGame();
}

// Each button is there only when its trade may happen; the trades test the
// same again so that a stray call cannot leave the levels or buy on credit.
bool CanBuyHome() {
    // The range is tested first, so no cost is looked up for a level past the top.
    const int next = Game()->GetHomeLevel() + 1;
    return next <= kTopLevel && CanPay(Game()->GetHomeCost(next));
}

bool CanBuyCar() {
    const int next = Game()->GetCarLevel() + 1;
    return next <= kTopLevel && CanPay(Game()->GetCarCost(next));
}

bool CanBuyArt() {
    // A count exactly at the limit may still grow once, to 2,000,000,000, which a 32-bit int
    // holds.
    return Game()->GetArtCount() <= kArtCountMax && CanPay(Waste::kArtPrice);
}

const char* Text(const char* id) {
    return GameState::getInstance()->GetSystemString(id);
}

}  // namespace

engine::Scene* Waste::scene() {
    return WrapInScene(create());
}

Waste* Waste::create() {
    return CreateScreen(new Waste(), &Waste::setUp);
}

Waste::Waste() : LuxuryScreen("SELL", "Sell", SceneManager::SCENE_WASTE_SELL) {}

void Waste::BuildSections(engine::Menu* menu) {
    GameData* game = Game();
    // The sections share this buffer. AddLines receives std::string copies, so writing the next
    // section's text does not disturb the last one's.
    char line[256];
    const int home = game->GetHomeLevel() + 1;
    // At the top level there is no next one, and the whole section is left out.
    if (home <= kTopLevel) {
        AddPicture(game->GetHomeImageFilename(home), kHomeY);
        std::snprintf(line, sizeof line, "%s + %d,\n%s + %d", Text("HAPPINESS"), game->GetHomeHappy(home),
                      Text("CHARM"), game->GetHomeCharm(home));
        AddLines({{game->GetHomeName(home), 830}, {game->GetHomeCostText(home), 790}, {line, kHomeY}});
        if (CanBuyHome())
            AddButton(menu, "BUY", kHomeButtonY, [this](engine::Ref* sender) { BuyHome(sender); });
        else
            AddShortfall(game->GetHomeCost(home), kHomeButtonY);
    }
    const int car = game->GetCarLevel() + 1;
    if (car <= kTopLevel) {
        AddPicture(game->GetCarImageFilename(car), kCarY);
        std::snprintf(line, sizeof line, "%s + %d", Text("CHARM"), game->GetCarCharm(car));
        AddLines({{game->GetCarName(car), 560}, {game->GetCarCostText(car), 520}, {line, 480}});
        if (CanBuyCar())
            AddButton(menu, "BUY", kCarButtonY, [this](engine::Ref* sender) { BuyCar(sender); });
        else
            AddShortfall(game->GetCarCost(car), kCarButtonY);
    }
    if (game->GetArtCount() <= kArtCountMax) {
        AddPicture(GameState::getInstance()->GetResource("ART"), kArtY);
        std::snprintf(line, sizeof line, "%s x %d", Text("ART"), game->GetArtCount());
        AddLines({{line, 300},
                  {GameState::MoneyUnit(kArtPrice, GameState::MONEY_UNSIGNED), 260},
                  {Text("ART_DETAIL"), 230}});
        if (CanBuyArt())
            AddButton(menu, "BUY", kArtButtonY, [this](engine::Ref* sender) { BuyArt(sender); });
        else
            AddShortfall(kArtPrice, kArtButtonY);
    }
}

void Waste::BuyHome(engine::Ref*) {
    if (!CanBuyHome()) return;
    GameData* game = Game();
    // Read before the level rises: afterwards, level + 1 would name the one after the home being
    // bought. From level 2 this is the cost of level 3.
    const int cost = game->GetHomeCost(game->GetHomeLevel() + 1);
    game->IncreaseHomeLevel();
    PayGold(cost);
    GameSound::getInstance()->PlayEffect(GameSound::SE_SUCCESS);
    Refresh();
    // The level has gone up by now, so the current level names the home just bought.
    Notice::Show(this, BoughtNotice(game->GetHomeName(game->GetHomeLevel())));
}

void Waste::BuyCar(engine::Ref*) {
    if (!CanBuyCar()) return;
    GameData* game = Game();
    // Fixed before the level moves, as in BuyHome.
    const int cost = game->GetCarCost(game->GetCarLevel() + 1);
    game->IncreaseCarLevel();
    PayGold(cost);
    GameSound::getInstance()->PlayEffect(GameSound::SE_SUCCESS);
    Refresh();
    Notice::Show(this, BoughtNotice(game->GetCarName(game->GetCarLevel())));
}

void Waste::BuyArt(engine::Ref*) {
    if (!CanBuyArt()) return;
    GameData* game = Game();
    // Art has no levels: the count grows by one and the price stays kArtPrice however many are
    // owned.
    game->SetArtCount(game->GetArtCount() + 1);
    PayGold(kArtPrice);
    GameSound::getInstance()->PlayEffect(GameSound::SE_ITEM);
    Refresh();
    Notice::Show(this, BoughtNotice(Text("ART_PIECE")));
}
