// A player's road through the economy from the main screen: an item bought,
// a maid hired and a better home bought, each screen left with Back, and the
// saved slot holding all three.
#include <gtest/gtest.h>

#include <json/json.h>

#include <string>

#include "app/GameState.h"
#include "model/GameData.h"
#include "model/Item.h"
#include "screens/economy/Hire.h"
#include "screens/economy/LuxuryScreen.h"
#include "screens/economy/Merchant.h"
#include "screens/economy/Waste.h"
#include "screens/home/MainMenu.h"
#include "tests/screens/economy/EconomyFixture.h"
#include "ui/SceneManager.h"

namespace {

class EconomyRoadTest : public EconomyFixture {
protected:
    // Taps a main-screen button and waits out the fade.
    void fromMainScreen(float x, float y) {
        ASSERT_NE(shown<MainMenu>(), nullptr);
        tap(x, y);
        settle();
    }
    void back() {
        tap(66, 50);
        settle();
        ASSERT_NE(shown<MainMenu>(), nullptr);
    }
    Json::Value savedSlot() {
        Json::Value document;
        Json::Reader().parse(readFile(slotPath(0)), document);
        return document;
    }
};

TEST_F(EconomyRoadTest, AnItemAMaidAndABetterHomeAreBoughtAndSaved) {
    startWithGold(100000);
    goTo(SceneManager::SCENE_MAIN_MENU);
    const std::string firstItem = game()->GetMyItem().front()->GetID();

    fromMainScreen(110, 250);  // Shop
    ASSERT_NE(shown<Merchant>(), nullptr);
    tapRow(0);
    back();

    fromMainScreen(320, 250);  // Hire
    ASSERT_NE(shown<Hire>(), nullptr);
    tapRow(0);      // the maid
    tap(320, 480);  // the pop-up goes
    back();
    EXPECT_EQ(shown<MainMenu>()->GetFamilyContainer()->getChildren().size(), 1u)
        << "the maid on the staff row";

    fromMainScreen(530, 250);  // Luxury
    ASSERT_NE(shown<Waste>(), nullptr);
    tap(450, LuxuryScreen::kHomeButtonY);
    back();

    const Json::Value slot = savedSlot();
    ASSERT_TRUE(slot.isArray());
    bool itemStillOnSale = false, maidSaved = false;
    int items = 0;
    for (const Json::Value& record : slot) {
        const std::string kind = record["DATA_ID"].asString();
        if (kind == "PLAYER") {
            EXPECT_EQ(record["HOME_LV"].asInt(), 1);
            EXPECT_EQ(record["GOLD"].asInt(), game()->GetPlayerGold());
        } else if (kind == "ITEM") {
            ++items;
            itemStillOnSale = itemStillOnSale || record["ID"].asString() == firstItem;
        } else if (kind == "FAMILY") {
            maidSaved = maidSaved || record["TYPE"].asInt() == Human::TYPE_MAID;
        }
    }
    EXPECT_FALSE(itemStillOnSale);
    EXPECT_EQ(items, static_cast<int>(game()->GetMyItem().size()));
    EXPECT_TRUE(maidSaved);
    EXPECT_EQ(game()->GetPlayerGold(), 100000 - 12000 - 10000 - game()->GetHomeCost(1));
}

}  // namespace
