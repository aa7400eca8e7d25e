// Buying and selling homes, cars and art: one level at a time at the table's
// price, half back on a sale, the sections and buttons the state allows, and
// the switch between the two screens.
#include <gtest/gtest.h>

#include <string>

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "model/GameData.h"
#include "screens/economy/ShopRules.h"
#include "screens/economy/Waste.h"
#include "screens/economy/WasteSell.h"
#include "tests/screens/economy/EconomyFixture.h"
#include "ui/SceneManager.h"

namespace {

// Trades homes, cars and art on the buying and the selling screen, and checks level or count, gold
// and texts after each step. Both screens keep a kind's button at the same height, so one set of
// positions serves both. A purchase takes effect on the tap, whereas a sale waits for a yes in the
// question box. The shop shows the level above the owned one, the sale the owned level itself.
// Tests begin with no gold and reopen the screen after setting gold directly, because the buttons
// depend on it.
class LuxuryTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        startWithGold(0);
    }
    Waste* openShop() {
        goTo(SceneManager::SCENE_WASTE);
        return shown<Waste>();
    }
    WasteSell* openSale() {
        goTo(SceneManager::SCENE_WASTE_SELL);
        return shown<WasteSell>();
    }
    // Moves one level at a time in whichever direction is needed; at the target none of the loops
    // runs. The targets must be levels the game can reach, or a loop would not end.
    void setLevels(int home, int car) {
        while (game()->GetHomeLevel() < home) game()->IncreaseHomeLevel();
        while (game()->GetHomeLevel() > home) game()->DecreaseHomeLevel();
        while (game()->GetCarLevel() < car) game()->IncreaseCarLevel();
        while (game()->GetCarLevel() > car) game()->DecreaseCarLevel();
    }
};

constexpr int kHomeButton = LuxuryScreen::kHomeButtonY;
constexpr int kCarButton = LuxuryScreen::kCarButtonY;
constexpr int kArtButton = LuxuryScreen::kArtButtonY;

TEST_F(LuxuryTest, EveryLevelIsBoughtAtItsPriceAndSoldForHalf) {
    // The member pointers let one loop body run the same checks on homes and on cars.
    struct Kind {
        const char* what;
        int button;
        int (GameData::*level)() const;
        int (GameData::*cost)(int);
        std::string (GameData::*name)(int);
    };
    const Kind kinds[] = {
        {"home", kHomeButton, &GameData::GetHomeLevel, &GameData::GetHomeCost, &GameData::GetHomeName},
        {"car", kCarButton, &GameData::GetCarLevel, &GameData::GetCarCost, &GameData::GetCarName},
    };
    GameData* g = game();
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        setLevels(0, 0);
        for (int level = 1; level <= 7; ++level) {
            SCOPED_TRACE(level);
            const int cost = (g->*kind.cost)(level);
            // Overwrites whatever gold there was with exactly this level's price, so the 0
            // expected after the tap proves the sum charged.
            setGold(cost);
            ASSERT_NE(openShop(), nullptr);
            EXPECT_TRUE(shows((g->*kind.name)(level)));
            ASSERT_NE(tradeButtonAt(kind.button), nullptr);
            tap(450, static_cast<float>(kind.button));
            EXPECT_EQ((g->*kind.level)(), level);
            EXPECT_EQ(g->GetPlayerGold(), 0);
        }
        // At the top level the section is gone; the other kind's stays.
        EXPECT_FALSE(shows((g->*kind.name)(7)));
        EXPECT_EQ(tradeButtonAt(kind.button), nullptr);

        // Opened once for all seven sales, so the section has to move on to the next lower level
        // by itself after each yes.
        ASSERT_NE(openSale(), nullptr);
        for (int level = 7; level >= 1; --level) {
            SCOPED_TRACE(level);
            // Read anew in each round because the proceeds add up. The half is an integer
            // division, so an odd price loses its last half: 10,001 would bring 5,000.
            const int gold = g->GetPlayerGold();
            EXPECT_TRUE(shows((g->*kind.name)(level)));
            tap(450, static_cast<float>(kind.button));
            answerBox(true);
            EXPECT_EQ((g->*kind.level)(), level - 1);
            EXPECT_EQ(g->GetPlayerGold(), gold + (g->*kind.cost)(level) / 2);
        }
        EXPECT_EQ(tradeButtonAt(kind.button), nullptr) << "nothing to sell at level 0";
    }
}

TEST_F(LuxuryTest, ABuyButtonNeedsTheWholePrice) {
    const int homeCost = game()->GetHomeCost(1);
    setGold(homeCost - 1);
    openShop();
    EXPECT_EQ(tradeButtonAt(kHomeButton), nullptr);
    EXPECT_TRUE(shows(game()->GetHomeName(1))) << "the section stays, without its button";
    EXPECT_TRUE(shows("1 gold short")) << "and says why in its place";
    // Taps the place where the button would be, to show that the missing button also means no
    // purchase.
    tap(450, kHomeButton);
    EXPECT_EQ(game()->GetHomeLevel(), 0);
    EXPECT_EQ(game()->GetPlayerGold(), homeCost - 1);

    setGold(homeCost);
    // The gold was changed behind the screen's back, so the section is built again to pick up the
    // one coin that was missing.
    openShop();
    EXPECT_NE(tradeButtonAt(kHomeButton), nullptr);
    EXPECT_FALSE(shows("1 gold short"));
    tap(450, kHomeButton);
    EXPECT_EQ(noticeText(), BoughtNotice(game()->GetHomeName(1)));
}

TEST_F(LuxuryTest, AHomeRaisesHappinessAndCharmIsShown) {
    const int happy = game()->GetHappy();
    setGold(game()->GetHomeCost(1));
    openShop();
    // The label is matched as a whole, so the comma, the line break and the spaces around the plus
    // signs are part of what is checked.
    const std::string effects = std::string(text("HAPPINESS")) + " + " +
                                std::to_string(game()->GetHomeHappy(1)) + ",\n" + text("CHARM") + " + " +
                                std::to_string(game()->GetHomeCharm(1));
    EXPECT_TRUE(shows(effects));
    tap(450, kHomeButton);
    EXPECT_EQ(game()->GetHappy(), happy + game()->GetHomeHappy(1));
    // The car section still offers level 1 after the home is bought, and its effect line names
    // charm alone.
    EXPECT_TRUE(shows(std::string(text("CHARM")) + " + " + std::to_string(game()->GetCarCharm(1))));
}

TEST_F(LuxuryTest, ArtIsBoughtForTenMillionAndSoldForNineAndAHalfBelowTheGoldCap) {
    // Art has a count instead of levels, and one fixed price for buying and another for selling.
    setGold(Waste::kArtPrice);
    openShop();
    tap(450, kArtButton);
    EXPECT_EQ(game()->GetPlayerGold(), 0);
    EXPECT_EQ(game()->GetArtCount(), 1);
    EXPECT_EQ(tradeButtonAt(kArtButton), nullptr) << "no gold left for a second";

    openSale();
    tap(450, kArtButton);
    answerBox(true);
    EXPECT_EQ(game()->GetPlayerGold(), WasteSell::kArtValue);
    EXPECT_EQ(game()->GetArtCount(), 0);
    EXPECT_EQ(tradeButtonAt(kArtButton), nullptr);

    // Two pieces are held in both checks below, so only the gold can decide whether the button
    // appears: one below the cap it does, at the cap it is gone together with its price.
    game()->SetArtCount(2);
    setGold(GameData::kGoldMax - 1);
    openSale();
    EXPECT_NE(tradeButtonAt(kArtButton), nullptr);
    setGold(GameData::kGoldMax);
    openSale();
    EXPECT_EQ(tradeButtonAt(kArtButton), nullptr);
    EXPECT_FALSE(shows(GameState::MoneyUnit(WasteSell::kArtValue, GameState::MONEY_UNSIGNED)));
}

TEST_F(LuxuryTest, EverySaleAsksFirstNamingWhatGoesAndForHowMuch) {
    setLevels(3, 2);
    game()->SetArtCount(1);
    setGold(1000);
    struct Case {
        const char* what;
        int button;
        std::string name;
        int price;
        // A sale lowers a level and the number of art pieces alike by one, so one pointer type
        // covers all three kinds.
        int (GameData::*count)() const;
    };
    GameData* g = game();
    // Names and prices are worked out before anything is sold. They stay right through the loop
    // because each kind is sold once: the home goes from level 3 for half the price of level 3.
    const Case cases[] = {
        {"home", kHomeButton, g->GetHomeName(3), g->GetHomeCost(3) / 2, &GameData::GetHomeLevel},
        {"car", kCarButton, g->GetCarName(2), g->GetCarCost(2) / 2, &GameData::GetCarLevel},
        {"art", kArtButton, text("ART_PIECE"), WasteSell::kArtValue, &GameData::GetArtCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openSale(), nullptr);
        const int count = (g->*c.count)();
        const int gold = g->GetPlayerGold();
        // Kept to show that a no leaves the stored game as it was, in addition to no change
        // waiting to be saved.
        const std::string before = savedGame();
        tap(450, static_cast<float>(c.button));
        EXPECT_EQ(boxMessage(), WasteSell::SaleQuestion(c.name, c.price));
        // The expected question comes from the screen's own function, so the name and the sum are
        // also looked for separately; a question that left one out would pass the comparison
        // above.
        EXPECT_NE(boxMessage().find(c.name), std::string::npos);
        EXPECT_NE(boxMessage().find(GameState::MoneyUnit(c.price, GameState::MONEY_UNSIGNED)),
                  std::string::npos);
        answerBox(false);
        EXPECT_EQ(boxMessage(), "");
        EXPECT_EQ((g->*c.count)(), count);
        EXPECT_FALSE(g->IsSaveChanged());
        EXPECT_EQ(savedGame(), before);

        // The same button is tapped again without reopening the screen, so a no must leave the
        // sale available.
        tap(450, static_cast<float>(c.button));
        answerBox(true);
        EXPECT_EQ((g->*c.count)(), count - 1);
        EXPECT_EQ(g->GetPlayerGold(), gold + c.price);
        EXPECT_EQ(noticeText(), SoldNotice(c.name, c.price));
    }
}

TEST_F(LuxuryTest, SellAndBuySwitchWithoutAFadeAndBackFadesHome) {
    openShop();
    tap(574, 50);  // Sell
    // Looked at before any frame is stepped, since a fade would be the running scene at this
    // moment and could be over later.
    EXPECT_EQ(dynamic_cast<engine::TransitionFade*>(engine::Director::instance().runningScene()), nullptr);
    stepFrames(1);
    ASSERT_NE(shown<WasteSell>(), nullptr);
    tap(574, 50);  // Buy
    stepFrames(1);
    ASSERT_NE(shown<Waste>(), nullptr);
    expectBackFadesHome();
}

}  // namespace
