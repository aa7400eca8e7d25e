// Hiring: each kind's price and pay, the new member in the family, the
// pop-up that holds the screen until it is touched, and the caps on what can
// be hired.
#include <gtest/gtest.h>

#include <json/json.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "model/Employee.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/economy/EmployeeListLayer.h"
#include "screens/economy/Hire.h"
#include "screens/economy/ShopRules.h"
#include "tests/screens/economy/EconomyFixture.h"
#include "ui/BaseListPanel.h"
#include "ui/MenuLayer.h"
#include "ui/SceneManager.h"

namespace {

// Opens the hire screen in a running game, taps rows and the pop-up, and reads the outcome back
// from the gold, the family, the offer and the notice. A row's number is its place in the game's
// offer, so it has to be looked up again after a hire has shortened that list. Gold set from the
// test is followed by opening the screen anew, while a hire made on the screen is expected to
// refresh the rows by itself. The game must be started before the screen is opened.
class HireTest : public EconomyFixture {
protected:
    Hire* open() {
        goTo(SceneManager::SCENE_HIRE);
        return shown<Hire>();
    }
    // Gives -1 once the kind is off the offer, which the tests also use as proof that it was
    // hired.
    int rowOf(const std::string& id) {
        const std::vector<Employee*>& offer = game()->GetMyEmployee();
        for (std::size_t i = 0; i < offer.size(); ++i)
            if (offer[i]->GetID() == id) return static_cast<int>(i);
        return -1;
    }
    // A missing button and a hidden one both count as not shown.
    bool backShown(Hire* screen) {
        engine::MenuItem* back = screen->GetMenuLayer()->GetButton(0);
        return back && back->isVisible();
    }
};

TEST_F(HireTest, EachKindCostsItsPriceAndJoinsTheFamilyWithItsPay) {
    struct Case {
        const char* id;
        Human::TYPE type;
        int cost, pay;
    };
    const Case cases[] = {
        {"JOB_MAID", Human::TYPE_MAID, 10000, 3000},
        {"JOB_TUTOR", Human::TYPE_TUTOR, 30000, 8000},
        {"JOB_LAWYER", Human::TYPE_LAWYER, 100000, 15000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // With the exact price in hand, one purchase proves both that equality is enough and, by
        // the 0 left over, that no other sum was taken.
        startWithGold(c.cost);  // exactly the price
        Hire* screen = open();
        ASSERT_NE(screen, nullptr);
        const std::size_t members = game()->GetFamily().size();
        EXPECT_TRUE(shows(std::string(text("PAYMENT")) + ": " +
                          GameState::MoneyUnit(c.pay, GameState::MONEY_MINUS_ONLY)));
        // The same draws make the same person: her life is what it would be
        // at birth, less the years she has already lived.
        srand48(5);
        Human* twin = new Human(c.type);
        const int lifeLeft = twin->GetLife() - twin->GetAge();
        twin->release();
        srand48(5);
        tapRow(rowOf(c.id));

        EXPECT_EQ(game()->GetPlayerGold(), 0);
        ASSERT_EQ(game()->GetFamily().size(), members + 1);
        Human* hired = game()->GetFamily().back();
        EXPECT_EQ(hired->GetType(), c.type);
        EXPECT_EQ(hired->GetLife(), lifeLeft);
        EXPECT_EQ(hired->GetExpenditure(), c.pay) << "the yearly pay the row showed";
        EXPECT_EQ(rowOf(c.id), -1) << "one of each kind a year";
        EXPECT_TRUE(shows(hired->GetName() + text("HIRE_END")));
        EXPECT_EQ(noticeText(), HiredNotice(text(c.id))) << "over the pop-up";
        // Ends this game so that the next kind starts with a full offer and a family without the
        // member just hired.
        GameState::getInstance()->DeleteGame();
    }
}

TEST_F(HireTest, TheGoldDecidesWhichKindsAreOffered) {
    startWithGold(9999);  // one below the maid
    Hire* screen = open();
    std::vector<BaseListPanel*> panels = rows();
    ASSERT_EQ(panels.size(), 3u);
    for (BaseListPanel* panel : panels) EXPECT_FALSE(panel->IsEnabled());
    tapRow(rowOf("JOB_MAID"));
    EXPECT_EQ(game()->GetPlayerGold(), 9999);
    EXPECT_EQ(screen->GetPopup(), nullptr);
    EXPECT_EQ(noticeText(), "Not enough gold: 1 gold short");

    // 35,000 covers the maid (10,000) or the tutor (30,000), but the two cost 40,000. After the
    // maid 25,000 is left, so the tutor's row has to turn from enabled to dimmed without the
    // screen being reopened.
    setGold(35000);  // the maid and the tutor, but not both
    open();
    EXPECT_TRUE(rows()[rowOf("JOB_TUTOR")]->IsEnabled());
    EXPECT_FALSE(rows()[rowOf("JOB_LAWYER")]->IsEnabled());
    tapRow(rowOf("JOB_MAID"));
    ASSERT_EQ(rows().size(), 2u);
    for (BaseListPanel* panel : rows()) EXPECT_FALSE(panel->IsEnabled()) << "25,000 left";
}

TEST_F(HireTest, ThePopUpHoldsTheScreenUntilItIsTouched) {
    // Enough for all three kinds together (140,000), so a refused second hire cannot be put down
    // to the gold.
    startWithGold(1000000);
    Hire* screen = open();
    tapRow(rowOf("JOB_MAID"));
    ASSERT_NE(screen->GetPopup(), nullptr);
    EXPECT_FALSE(backShown(screen));
    EXPECT_FALSE(screen->GetStaffList()->IsTouchable());
    // Counted after the maid has joined; the blocked hire and the closing touch are both measured
    // against this number.
    const std::size_t members = game()->GetFamily().size();
    // A second hire cannot start while the first is being shown.
    screen->SelectItem(game()->GetMyEmployee().front());
    EXPECT_EQ(game()->GetFamily().size(), members);
    // The stub records an arrival at the main screen, so an empty record after the back key means
    // the screen was not left.
    stubScene(SceneManager::SCENE_MAIN_MENU);
    backKey();  // no way out while she is being shown
    stepFrames(1);
    EXPECT_TRUE(stubbed().empty());

    // The touch is aimed at the height of the first row on purpose: it must close the pop-up
    // without also reaching the list beneath.
    tap(320, rowY(0));  // lands on the pop-up, which closes
    EXPECT_EQ(screen->GetPopup(), nullptr);
    EXPECT_TRUE(backShown(screen));
    EXPECT_TRUE(screen->GetStaffList()->IsTouchable());
    EXPECT_EQ(game()->GetFamily().size(), members) << "the closing touch hires nobody";

    tapRow(rowOf("JOB_TUTOR"));
    EXPECT_EQ(game()->GetFamily().back()->GetType(), Human::TYPE_TUTOR);
}

TEST_F(HireTest, AKindThatHiresNobodyCostsNothing) {
    startWithGold(5000);
    Hire* screen = open();
    // This kind is not in the offer, so it goes straight to the screen without a row. 5,000 gold
    // covers its price of 100, which leaves the unknown ID as the reason that nothing is charged.
    Json::Value row;
    row["ID"] = "JOB_BUTLER";
    row["COST"] = 100;
    auto* butler = new Employee(row);
    const std::size_t members = game()->GetFamily().size();
    screen->SelectItem(butler);
    EXPECT_EQ(game()->GetPlayerGold(), 5000);
    EXPECT_EQ(game()->GetFamily().size(), members);
    EXPECT_EQ(screen->GetPopup(), nullptr);
    // The test made this object itself and gives up its own reference.
    butler->release();
}

TEST_F(HireTest, BackLeadsHome) {
    startWithGold(0);
    ASSERT_NE(open(), nullptr);
    expectBackFadesHome();
}

}  // namespace
