// Births, deaths, girlfriends leaving, children marrying and members leaving
// the family.
#include <gmock/gmock.h>

#include <algorithm>

#include "app/GameState.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "tests/screens/year/YearFixture.h"
#include "ui/HumanPanel.h"

namespace {

// A null layer counts as zero panels, because the conditional then yields an empty vector. The
// search covers direct children and does not descend, so a panel nested deeper would not be
// counted.
int PanelsIn(engine::Node* layer) {
    int panels = 0;
    for (engine::Node* child : layer ? layer->getChildren() : std::vector<engine::Node*>())
        if (dynamic_cast<HumanPanel*>(child)) ++panels;
    return panels;
}

// Compares addresses and never looks inside the human, so a test may ask about someone who has
// already left the game's lists, as the betrayer's test does once the year is finished.
bool Contains(const std::vector<Human*>& list, const Human* human) {
    return std::find(list.begin(), list.end(), human) != list.end();
}

}  // namespace

class YearHouseholdTest : public YearFixture {};

TEST_F(YearHouseholdTest, BirthsAndTheirGift) {
    enum Mother { WIFE_AT_HOME, WIFE_AWAY, GIRLFRIEND, MAID_AWAY };
    struct Case {
        const char* what;
        Mother mother;
        // The number of AddPregnancy calls, from which births gives the EV_BORN events expected
        // and gift the gold for all of them together. Twins of a wife at home give two events and
        // 2 x 10000 = 20000, while a girlfriend's child joins the family but brings no gold.
        int pregnancy;
        int births;
        int gift;
    } cases[] = {
        {"wife at home", WIFE_AT_HOME, 1, 1, 10000},   {"twins at home", WIFE_AT_HOME, 2, 2, 20000},
        {"wife living elsewhere", WIFE_AWAY, 1, 0, 0}, {"girlfriend", GIRLFRIEND, 1, 1, 0},
        {"maid living elsewhere", MAID_AWAY, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startGame(31);
        Human* mother =
            c.mother == GIRLFRIEND
                ? addGirlfriend(25, "Amy")
                : addMember(c.mother == MAID_AWAY ? Human::TYPE_MAID : Human::TYPE_WIFE, 25, "Amy");
        // Being away holds back the wife's birth but not the maid's, so the two cases together
        // show that the rule depends on the type of mother.
        if (c.mother == WIFE_AWAY || c.mother == MAID_AWAY) mother->Leave();
        for (int i = 0; i < c.pregnancy; ++i) mother->AddPregnancy();
        // Family size and gold are read before beginYear, because by the time a birth is on screen
        // the child has already joined the family.
        const size_t familyBefore = game()->GetFamily().size();
        const int gold = game()->GetPlayerGold();

        beginYear();
        int births = 0;
        while (current() == NewYear::EV_BORN) {
            ++births;
            EXPECT_EQ(year()->GetCurrentEvent().subject, mother);
            // The check relies on the newborn being the last member of the family while its event
            // is shown. The child's type then picks which birth line the message must hold.
            Human* child = game()->GetFamily().back();
            const char* line = child->GetType() == Human::TYPE_SON ? "BIRTH_SON" : "BIRTH_DAUGHTER";
            EXPECT_NE(message().find(mother->GetName() + text(line)), std::string::npos) << message();
            EXPECT_EQ(messageHas("BORN_INCOME"), c.gift > 0);
            EXPECT_EQ(PanelsIn(eventLayer()), 2);
            next();
        }
        EXPECT_EQ(births, c.births);
        EXPECT_EQ(game()->GetFamily().size(), familyBefore + c.births);
        ASSERT_EQ(current(), NewYear::EV_INFO);
        EXPECT_EQ(year()->GetBornCount(), c.births);
        EXPECT_NE(message().find(text("BORN_CHILD_NUMBER") + ": " + std::to_string(c.births)),
                  std::string::npos);
        // The summary's money change counts the gift paid before it.
        EXPECT_EQ(game()->GetPlayerGold() - gold, c.gift + game()->GetTotalIncome());
        // A wife away from home keeps her pregnancy for later.
        EXPECT_EQ(mother->GetPregnancy(), c.births == 0 ? c.pregnancy : 0);
        finishYear();
    }
}

// The birth is shown before the marriage although both fall in the same year, so the child is not
// lost with its mother. Her name is still read while her event is on screen, so she has to outlive
// her removal from the girlfriend list until then.
TEST_F(YearHouseholdTest, AGirlfriendGivesBirthThenMarriesSomeoneElse) {
    startGame(31);
    Human* girl = addGirlfriend(25, "Bea");
    girl->SetHabit(Human::HABIT_LUXURY);
    girl->SetAdvantage(Human::ADVANTAGE_BEAUTY);  // at 26 she wants to marry
    girl->AddPregnancy();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_BORN);
    next();
    ASSERT_EQ(current(), NewYear::EV_SHE_MARRY);
    EXPECT_NE(message().find(girl->GetName() + text("SHE_HAS_GONE")), std::string::npos);
    // Gone from the list at once, not at the end of the year.
    EXPECT_TRUE(game()->GetGirlfriend().empty());
    finishYear();
    EXPECT_TRUE(atMainMenu());
}

class YearMarriageTest : public YearFixture {
protected:
    // A son of 26 with a job he can marry with, who wants to.
    Human* suitor() {
        // Added at 25 because beginYear makes everyone a year older before the events are shown.
        Human* son = addMember(Human::TYPE_SON, 25, "Cal");
        son->SetJob("JOB_CLERK");
        son->SetAdvantage(Human::ADVANTAGE_BEAUTY);
        return son;
    }
};

TEST_F(YearMarriageTest, AcceptedMarriageEndsWithTheCoupleMovingOut) {
    startGame(31);
    Human* son = suitor();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_WANT_MARRY);
    EXPECT_TRUE(messageHas("MARRY_AGE"));
    EXPECT_EQ(PanelsIn(eventLayer()), 2);
    EXPECT_FALSE(continueShown());
    auto* spouse = static_cast<Human*>(year()->GetCurrentEvent().partner);
    ASSERT_NE(spouse, nullptr);
    EXPECT_FALSE(Contains(game()->GetFamily(), spouse));
    // Both incomes are read before the answer, since moving out overwrites the son's. Widening to
    // long long keeps the sum of two large int values from overflowing.
    const long long both = static_cast<long long>(son->GetPureIncome()) + spouse->GetPureIncome();
    const std::string spouseName = spouse->GetName();

    answer("CONGRATULATION");
    ASSERT_EQ(current(), NewYear::EV_MARRY);
    EXPECT_NE(message().find(spouseName + text("MARRY_WITH")), std::string::npos) << message();
    EXPECT_TRUE(son->IsMarried());
    EXPECT_TRUE(continueShown());

    next();
    ASSERT_EQ(current(), NewYear::EV_INDIPENDENCE);
    EXPECT_FALSE(son->IsTogether());
    // The couple sends home half of what the two have left over, never less than nothing. Pure
    // incomes of 3000 and 1000 give 4000 / 2 = 2000, while 3000 and -3500 give -500 and therefore
    // 0.
    EXPECT_EQ(son->GetIncome(), both > 0 ? both / 2 : 0);
    EXPECT_EQ(son->GetExpenditure(), 0);
    const std::string money = GameState::MoneyUnit(son->GetIncome(), GameState::MONEY_UNSIGNED);
    std::string sends = text("SEND_MONEY");
    // Replaces the two characters of the placeholder with the formatted amount. The text must
    // contain "%1": otherwise find returns npos and replace throws std::out_of_range.
    sends.replace(sends.find("%1"), 2, money);
    EXPECT_NE(message().find(sends), std::string::npos) << message();
    EXPECT_TRUE(messageHas("OUT_HOME"));

    finishYear();
    // A married child living elsewhere stays in the family and counts as one.
    EXPECT_TRUE(Contains(game()->GetFamily(), son));
    EXPECT_EQ(game()->GetChildInLawNumber(), 1);
}

TEST_F(YearMarriageTest, ACoupleLosingMoneySendsNothing) {
    startGame(31);
    Human* son = suitor();
    // So large an expense pulls the couple's joint pure income below zero. The income after moving
    // out must then be 0, not half of the loss, or the household would be charged for a child who
    // no longer lives there.
    son->SetExpenditure(1000000);
    beginYear();
    answer("CONGRATULATION");
    next();
    ASSERT_EQ(current(), NewYear::EV_INDIPENDENCE);
    EXPECT_EQ(son->GetIncome(), 0);
}

// The year goes straight from the refused request to the summary, without the wedding or the
// moving out that follow an acceptance.
TEST_F(YearMarriageTest, RefusalKeepsTheChildSingleAtHome) {
    startGame(31);
    Human* son = suitor();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_WANT_MARRY);
    answer("BAN_MARRY");
    EXPECT_EQ(current(), NewYear::EV_INFO);
    EXPECT_FALSE(son->IsMarried());
    EXPECT_TRUE(son->IsTogether());
    finishYear();
}

TEST_F(YearMarriageTest, ARequestForAChildWhoLeftIsSkipped) {
    startGame(31);
    Human* son = addMember(Human::TYPE_SON, 30, "Dov");
    son->Leave();
    addMember(Human::TYPE_DAUGHTER, 10, "Gia");  // a dream to show first
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_DREAM);
    // The test keeps no pointer to the new spouse, so from here on the year owns it. The request
    // is put directly behind the dream on screen, and DoEvent then moves on to it without a tap on
    // the continue button.
    year()->AddEventRightNext(NewYear::EV_WANT_MARRY, son, new Human(nullptr, Human::TYPE_DAUGHTER));
    year()->DoEvent();
    EXPECT_EQ(current(), NewYear::EV_INFO);  // shown nothing, the spouse released
}

TEST_F(YearHouseholdTest, ABetrayerLeavesAnUnhappyFamilyAtTheEndOfTheYear) {
    startGame(31);
    Human* daughter = addMember(Human::TYPE_DAUGHTER, 15, "Eve");
    daughter->SetHabit(Human::HABIT_BETRAY);
    // A nonzero income makes the later check for 0 meaningful: it shows that leaving cleared the
    // value.
    daughter->SetIncome(500);
    makeMiserable();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_OUT_HOME);
    EXPECT_TRUE(messageHas("OUT_HOME"));
    EXPECT_FALSE(daughter->IsTogether());
    EXPECT_EQ(daughter->GetIncome(), 0);
    EXPECT_TRUE(Contains(game()->GetFamily(), daughter));  // until the queue has ended
    finishYear();
    EXPECT_FALSE(Contains(game()->GetFamily(), daughter));
}

TEST_F(YearHouseholdTest, AMembersDeathShowsTheirPanelTheHeadsDoesNot) {
    Human* head = startGame(31);
    Human* wife = addMember(Human::TYPE_WIFE, 60, "Fay");
    // With 1 life left the wife dies as the year begins, so her death comes before the summary.
    // The head has 2 and is still alive at that point; his own yearly share is taken with the
    // summary, and his death follows it. One year thus shows both kinds of death event.
    wife->SetLife(1);
    head->SetLife(2);
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_DIE);
    EXPECT_EQ(PanelsIn(eventLayer()), 1);
    next();
    ASSERT_EQ(current(), NewYear::EV_INFO);
    next();
    ASSERT_EQ(current(), NewYear::EV_DIE);
    EXPECT_EQ(PanelsIn(eventLayer()), 0);
    EXPECT_NE(message().find(text("YOU_ARE") + " " + text("IS_DIE")), std::string::npos) << message();
}

// The spouses-to-be of requests that are never answered are released with
// the queue (the sanitizer build reports them otherwise).
TEST_F(YearMarriageTest, DroppedRequestsReleaseTheirSpouses) {
    Human* head = startGame(31);
    // One life is enough to reach the violence event, whose blow then brings it to 0. The two
    // marriage requests are still waiting at that moment, and the head's death has to empty the
    // queue with them in it.
    head->SetLife(1);
    Human* brute = addMember(Human::TYPE_DAUGHTER, 20, "Hal");
    brute->SetHabit(Human::HABIT_VIOLENCE);
    suitor();
    suitor();
    makeMiserable();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_VIOLENCE);
    next();
    ASSERT_EQ(current(), NewYear::EV_DIE);  // the head: every request is dropped
    EXPECT_TRUE(queued().empty());
}

TEST_F(YearMarriageTest, LeavingDuringARequestReleasesItsSpouse) {
    startGame(31);
    suitor();
    // Two suitors leave one request on screen and a second one waiting when the scene is replaced,
    // so spouses in both positions have to be released.
    suitor();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_WANT_MARRY);
    // Replaces the year-end with an empty scene while the question is still unanswered. The frames
    // that follow let the replacement take effect, after which year() finds no layer.
    runScene(engine::Scene::create());
    stepFrames(2);
    EXPECT_EQ(year(), nullptr);
}
