// The merchant: prices (the ginseng one by age), what each item does when
// bought, which rows the gold covers, and a bought item gone for the year.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Item.h"
#include "screens/economy/ItemListLayer.h"
#include "screens/economy/Merchant.h"
#include "screens/economy/ShopRules.h"
#include "tests/screens/economy/EconomyFixture.h"
#include "ui/BaseListPanel.h"
#include "ui/Refusal.h"
#include "ui/SceneManager.h"

namespace {

// Checks the ginseng price on its own, then buys items by tapping rows on the merchant's screen
// and compares the game before and after. A row's number is the item's place in the game's stock;
// a purchase removes the item and rebuilds the list, so places found earlier may no longer fit. A
// price or gold set from the test has to be in place before the screen is opened, because the rows
// are enabled or dimmed by it.
TEST(SansamPriceTest, GrowsWithTheHeadsAgeAboveAFloor) {
    struct Case {
        int age, price;
    };
    // Up to 25 the floor of 10,000 holds; from there each year adds 2,000, so 26 gives 12,000 and
    // 40 gives 10,000 + 15 * 2,000 = 40,000. The last pair asks for a capped result where the
    // plain sum would overflow an int.
    const Case cases[] = {{0, 10000},  {20, 10000}, {25, 10000}, {26, 12000},
                          {30, 20000}, {40, 40000}, {45, 50000}, {INT_MAX, INT_MAX}};
    for (const Case& c : cases) EXPECT_EQ(SansamPrice(c.age), c.price) << "age " << c.age;
}

class MerchantTest : public EconomyFixture {
protected:
    Merchant* open() {
        goTo(SceneManager::SCENE_MERCHANT);
        return shown<Merchant>();
    }
    // Null means that the item has left the stock, which is how the tests recognise a completed
    // purchase.
    Item* onSale(const std::string& id) {
        for (Item* item : game()->GetMyItem())
            if (item->GetID() == id) return item;
        return nullptr;
    }
    // The answer holds only until the next purchase, which moves the items behind the bought one
    // up by a place.
    int rowOf(const std::string& id) {
        const std::vector<Item*>& stock = game()->GetMyItem();
        for (std::size_t i = 0; i < stock.size(); ++i)
            if (stock[i]->GetID() == id) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(MerchantTest, EveryItemIsPaidForAndDoesWhatItSays) {
    struct Snapshot {
        int gold, health, healthMax, ap, income, expenditure;
    };
    struct Case {
        const char* id;
        int cost;
        int health, healthMax, ap, income, expenditure;  // changes besides the gold
    };
    // The head is 26 (ginseng 12,000) with 100 life and 100 health.
    // clang-format off
    const Case cases[] = {
        {"ITEM_SANSAM",       12000,   0,   3, 0,     0,    0},  // achievement 3 is 2: 2 + 1
        {"ITEM_TONIC",         3000, 100,   0, 0,     0,    0},
        {"ITEM_ENERGY_DRINK",  2000,   0,   0, 1,     0,    0},
        {"ITEM_PLANNER",       8000,   0,   0, 2,     0,    0},
        {"ITEM_ESPRESSO",      4000,  -2,  -2, 2,     0,    0},  // health never stays above its maximum
        {"ITEM_ELIXIR",       12000, 100,   0, 1,     0,    0},
        {"ITEM_LEDGER",        5000,   0,   0, 0,     0, -300},
        {"ITEM_STOCK",        25000,   0,   0, 0,  1000,    0},
        {"ITEM_GOLF",         80000,   0,   0, 0,  3000, 1000},
        {"ITEM_LAND",        300000,   0,   0, 0, 10000,    0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new game for each item restores the full stock and a head without the effects of the
        // previous one. The gold covers the dearest item, at 300,000.
        Human* head = startWithGold(1000000);
        // The stamina advantage would lift the maximum a full recovery gives.
        head->SetAdvantage(Human::ADVANTAGE_FAITHFUL);
        game()->SetArchievement(3, 2);
        game()->SetPlayerHealth(100);
        ASSERT_NE(open(), nullptr);
        const int row = rowOf(c.id);
        // Stops here if the item is not in stock: row -1 would put the tap at 895, above the first
        // row, and the comparison below would blame the wrong thing.
        ASSERT_GE(row, 0);
        // Captures by reference, so the same call reads the live values before and after the tap.
        // The order must match the fields of Snapshot: all six are ints, and a swap would still
        // compile.
        auto snap = [&] {
            return Snapshot{game()->GetPlayerGold(), game()->GetPlayerHealth(), game()->GetPlayerHealthMax(),
                            game()->GetPlayerAP(),   head->GetIncomeData(),     head->GetExpenditureData()};
        };
        const Snapshot before = snap();
        tapRow(row);
        const Snapshot after = snap();
        // The table holds the cost as a positive number, so the change in gold is its negative.
        // The other columns are signed changes already, such as -300 in spending for the ledger.
        EXPECT_EQ(after.gold - before.gold, -c.cost);
        EXPECT_EQ(after.health - before.health, c.health);
        EXPECT_EQ(after.healthMax - before.healthMax, c.healthMax);
        EXPECT_EQ(after.ap - before.ap, c.ap);
        EXPECT_EQ(after.income - before.income, c.income);
        EXPECT_EQ(after.expenditure - before.expenditure, c.expenditure);
        EXPECT_EQ(onSale(c.id), nullptr) << "bought once a year";
        EXPECT_EQ(noticeText(), BoughtNotice(text(c.id)));
        // The list on screen must have lost its row as well, not just the stock.
        EXPECT_EQ(rows().size(), game()->GetMyItem().size());
        GameState::getInstance()->DeleteGame();
    }
}

TEST_F(MerchantTest, ARowIsOnOfferFromExactlyItsPriceAndDimsWhenThePurchaseLeavesTooLittle) {
    startWithGold(3000);  // exactly the tonic
    ASSERT_NE(open(), nullptr);
    std::vector<BaseListPanel*> panels = rows();
    // These places stay valid as far as the check at 2,999 gold, because nothing is bought before
    // it; the purchase after that looks its row up again.
    const int tonic = rowOf("ITEM_TONIC");
    const int drink = rowOf("ITEM_ENERGY_DRINK");
    const int planner = rowOf("ITEM_PLANNER");
    EXPECT_TRUE(panels[tonic]->IsEnabled());
    EXPECT_TRUE(panels[drink]->IsEnabled());
    EXPECT_FALSE(panels[planner]->IsEnabled());

    tapRow(planner);  // too dear: nothing is bought, and it says by how much
    EXPECT_EQ(game()->GetPlayerGold(), 3000);
    EXPECT_NE(onSale("ITEM_PLANNER"), nullptr);
    // The helper is given the full price and the notice tells the difference: 8,000 for the
    // planner less the 3,000 in hand is 5,000. That sum is then looked for separately, so the
    // check does not rest on the helper alone.
    EXPECT_EQ(noticeText(), refusal::GoldShort(onSale("ITEM_PLANNER")->GetCost()));
    EXPECT_NE(noticeText().find(
                  GameState::MoneyUnit(onSale("ITEM_PLANNER")->GetCost() - 3000, GameState::MONEY_UNSIGNED)),
              std::string::npos);

    setGold(2999);  // one gold short of the tonic
    open();
    EXPECT_FALSE(rows()[tonic]->IsEnabled());
    setGold(3000);
    open();
    // Costs 2,000 of the 3,000, leaving less than any remaining item asks for.
    tapRow(rowOf("ITEM_ENERGY_DRINK"));
    EXPECT_EQ(game()->GetPlayerGold(), 1000);
    // The rebuilt list dims what 1,000 gold no longer covers, on the same screen.
    for (BaseListPanel* panel : rows()) EXPECT_FALSE(panel->IsEnabled());
}

TEST_F(MerchantTest, AFreeItemIsOfferedEvenInDebt) {
    // With -500 gold a plain comparison of gold and price would refuse even a price of 0, so free
    // items need a rule of their own.
    startWithGold(-500);
    // Set before the screen is opened, so that the row is built with the new price.
    onSale("ITEM_ENERGY_DRINK")->SetCost(0);
    const int ap = game()->GetPlayerAP();
    ASSERT_NE(open(), nullptr);
    const int drink = rowOf("ITEM_ENERGY_DRINK");
    EXPECT_TRUE(rows()[drink]->IsEnabled());
    tapRow(drink);
    EXPECT_EQ(game()->GetPlayerGold(), -500);
    EXPECT_EQ(game()->GetPlayerAP(), ap + 1);
}

TEST_F(MerchantTest, GinsengShowsItsPriceForTheHeadsAgeAndTheCurrentBonus) {
    // Age and achievement are both set before opening, since the row's price and its text depend
    // on them.
    startWithGold(100000)->SetAge(40);
    game()->SetArchievement(3, 4);
    ASSERT_NE(open(), nullptr);
    const std::string title = rowTitles()[rowOf("ITEM_SANSAM")];
    const Item* sansam = onSale("ITEM_SANSAM");
    EXPECT_EQ(title, sansam->GetName() + " " + GameState::MoneyUnit(40000, GameState::MONEY_MINUS_ONLY));
    // A copy, so filling in the number leaves the item's own text alone.
    std::string info = sansam->GetInfo();
    // The mark has to be there for the next line: replacing at a position that was not found would
    // throw. Achievement 3 stands at 4, and the text shows one more, 5.
    EXPECT_NE(info.find("%1"), std::string::npos);
    EXPECT_TRUE(shows(info.replace(info.find("%1"), 2, "5")));
    tapRow(rowOf("ITEM_SANSAM"));
    EXPECT_EQ(game()->GetPlayerGold(), 60000);
}

TEST_F(MerchantTest, WhenEverythingIsBoughtOnlyBackRemainsAndItLeadsHome) {
    // Close to the largest int, yet below it, and enough to buy the whole stock.
    startWithGold(2000000000);
    ASSERT_NE(open(), nullptr);
    while (!game()->GetMyItem().empty()) {
        const std::size_t left = game()->GetMyItem().size();
        // The list closes up after each purchase, so the top row is the next item every time.
        tapRow(0);
        // Besides checking the purchase, this ends the test if a tap buys nothing; without it the
        // loop would run forever.
        ASSERT_EQ(game()->GetMyItem().size(), left - 1);
    }
    EXPECT_TRUE(rows().empty());
    expectBackFadesHome();
}

}  // namespace
