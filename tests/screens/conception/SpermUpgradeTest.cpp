// The sperm upgrade screen: prices and caps of the three rows, buying with
// the gold there is, and the next round playing with what was bought.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <string>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "screens/conception/Fertilization.h"
#include "screens/conception/LevelBar.h"
#include "screens/conception/SpermUpgradeLayer.h"
#include "screens/conception/UpgradeLayer.h"
#include "tests/screens/conception/ConceptionFixture.h"
#include "ui/Refusal.h"
#include "ui/SceneManager.h"

namespace {

// The tests set gold and levels in the game, open the screen through the router, then read the
// rows by tag and press them by position. The readers of a row use it unchecked, so the screen
// must be open before price(), enabled() or shownLevel() is called.
class SpermUpgradeTest : public ConceptionFixture {
protected:
    // The order matters: a stat is both the index into kRowY and the offset from TAG_POWER.
    enum Stat { POWER, SPEED, SHIELD };
    static constexpr float kRowY[] = {540, 480, 420};  // rows at h/2 + 60, h/2, h/2 - 60

    void setGold(int gold) { game()->AddPlayerGold(gold - game()->GetPlayerGold()); }
    void open() { goTo(SceneManager::SCENE_SPERM_UPGRADE); }
    // The row is looked up afresh at each call, so no pointer is kept from a screen that open()
    // has since replaced.
    UpgradeLayer* row(Stat stat) const {
        auto* layer = shown<SpermUpgradeLayer>();
        return layer ? dynamic_cast<UpgradeLayer*>(layer->getChildByTag(SpermUpgradeLayer::TAG_POWER + stat))
                     : nullptr;
    }
    std::string price(Stat stat) const {
        return labelText(row(stat)->getChildByTag(UpgradeLayer::TAG_PRICE));
    }
    bool enabled(Stat stat) const {
        auto* button = dynamic_cast<engine::MenuItem*>(SearchChild(row(stat), UpgradeLayer::TAG_BUTTON));
        return button && button->isEnabled();
    }
    int shownLevel(Stat stat) const {
        return dynamic_cast<LevelBar*>(row(stat)->getChildByTag(UpgradeLayer::TAG_LEVEL_BAR))->GetLevel();
    }
    // A touch at the row's height, not a call on the button, so a press on a disabled button can
    // be tested too.
    void buy(Stat stat) { tap(550, kRowY[stat]); }
    // Depth first: a child's whole subtree is searched before its next sibling. The starting node
    // itself is not compared, and null means no such tag below it.
    static engine::Node* SearchChild(engine::Node* node, int tag) {
        for (engine::Node* child : node->getChildren()) {
            if (child->getTag() == tag) return child;
            if (engine::Node* found = SearchChild(child, tag)) return found;
        }
        return nullptr;
    }
    static std::string Money(int amount) { return GameState::MoneyUnit(amount, GameState::MONEY_UNSIGNED); }
};

TEST_F(SpermUpgradeTest, PricesAndCapsByLevel) {
    struct Case {
        Stat stat;
        int level, gold;
        int price;
        bool enabled;
    };
    // Gold equal to the price is enough, one less is not (5000 and 4999). A price of 0 has two
    // meanings: at level 6 nothing is left to buy and the button is off even with 1000000, while
    // at level 0 the step is free and the button is on.
    const Case cases[] = {
        {POWER, 1, 5000, 5000, true},   {POWER, 1, 4999, 5000, false},   {POWER, 5, 25000, 25000, true},
        {POWER, 6, 1000000, 0, false},  {SPEED, 1, 3000, 3000, true},    {SPEED, 3, 9999, 10000, false},
        {SPEED, 5, 20000, 20000, true}, {SHIELD, 2, 20000, 20000, true}, {SHIELD, 4, 40000, 40000, true},
        {SHIELD, 6, 0, 0, false},       {SPEED, 0, 0, 0, true},
    };
    startWithWife();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stat " << c.stat << " level " << c.level << " gold " << c.gold);
        // The cases share one game, so the other two stats go back to 1 each time and nothing is
        // left over from the case before.
        game()->SetSpermPower(c.stat == POWER ? c.level : 1);
        game()->SetSpermSpeed(c.stat == SPEED ? c.level : 1);
        game()->SetSpermShield(c.stat == SHIELD ? c.level : 1);
        setGold(c.gold);
        open();
        ASSERT_NE(row(c.stat), nullptr);
        EXPECT_EQ(price(c.stat), Money(c.price));
        EXPECT_EQ(enabled(c.stat), c.enabled);
        EXPECT_EQ(shownLevel(c.stat), c.level);
    }
}

TEST_F(SpermUpgradeTest, BuyingTakesTheGoldAndEveryRowFollows) {
    startWithWife();
    setGold(5000);
    open();
    ASSERT_TRUE(enabled(POWER));
    buy(POWER);
    EXPECT_EQ(game()->GetPlayerGold(), 0);
    EXPECT_EQ(game()->GetSpermPower(), 2);
    EXPECT_EQ(shownLevel(POWER), 2);
    EXPECT_EQ(price(POWER), Money(10000));
    // With the gold at 0 even the cheapest next step, speed at 3000, is out of reach.
    for (Stat stat : {POWER, SPEED, SHIELD}) EXPECT_FALSE(enabled(stat)) << stat;

    // A disabled button buys nothing, and says how much is missing.
    buy(SPEED);
    EXPECT_EQ(game()->GetSpermSpeed(), 1);
    EXPECT_EQ(noticeText(), refusal::GoldShort(3000));

    // A stat at level 0 (only in data no new game makes) goes to 1 for free.
    game()->SetSpermShield(0);
    // The level was changed in the game directly, so the screen is opened again before its row is
    // read.
    open();
    ASSERT_TRUE(enabled(SHIELD));
    buy(SHIELD);
    EXPECT_EQ(game()->GetSpermShield(), 1);
    EXPECT_EQ(game()->GetPlayerGold(), 0);
}

TEST_F(SpermUpgradeTest, TheLastStepStopsAtTheTop) {
    startWithWife();
    game()->SetSpermSpeed(5);
    setGold(20000);
    open();
    buy(SPEED);
    EXPECT_EQ(game()->GetSpermSpeed(), 6);
    EXPECT_EQ(price(SPEED), Money(0));
    EXPECT_FALSE(enabled(SPEED));
    EXPECT_EQ(game()->GetPlayerGold(), 0);
    buy(SPEED);
    // Here both the gold and the level forbid the purchase; the notice must speak of the top
    // level, not of missing gold.
    EXPECT_EQ(noticeText(), text("NOTICE_TOP_LEVEL"));
}

TEST_F(SpermUpgradeTest, BackGoesToTheWifeListAndTheNextRoundUsesTheLevels) {
    Human* wife = startWithWife();
    stubScene(SceneManager::SCENE_WIFE_LIST);
    // Enough for both purchases: 5000 for power and 3000 for speed, with 7000 left.
    setGold(15000);
    open();
    buy(POWER);
    buy(SPEED);
    tap(66, 50);  // Back
    stepFrames(1);
    ASSERT_FALSE(stubbed().empty());
    EXPECT_EQ(stubbed().back().scene, SceneManager::SCENE_WIFE_LIST);

    Fertilization* round = play(wife);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->GetDamagePerHit(), 12);  // power 2: 100 / 9, rounded up
    skipReady();
    tap(60, 60);
    // Speed 2: the shot leaves with an impulse of 2 x 2 + 8.
    b2Body* shot = round->GetWorld()->GetBodyList();
    // The world's bodies are walked until one whose node has the sperm tag. The user data of each
    // body passed on the way is read as a node.
    while (shot &&
           reinterpret_cast<engine::Node*>(shot->GetUserData().pointer)->getTag() != Fertilization::TAG_SPERM)
        shot = shot->GetNext();
    ASSERT_NE(shot, nullptr);
    // A body starting from rest has a velocity of impulse over mass, so multiplying by the mass
    // gives the impulse back, whatever the shot weighs.
    EXPECT_NEAR(shot->GetLinearVelocity().y * shot->GetMass(), 12.0f, 0.01f);
    EXPECT_NEAR(shot->GetLinearVelocity().x, 0.0f, 0.01f);
}

}  // namespace
