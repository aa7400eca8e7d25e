// How a case is weighed: the seven conditions, the totals, the chance to win
// and the money at stake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GameData.h"
#include "model/TrialRules.h"
#include "tests/screens/family/CourtFixture.h"

namespace {

using Rules = TrialRules;

// Checks the arithmetic of a trial from single points up to a whole case. The first tests feed
// plain numbers to Weigh, IsWon and the two point tables and need no game. The later ones build a
// court, turn head and defendant into lists of conditions, add these up with Total and compare the
// result with what Weigh finds for the same game. Elections won, lawyers employed and gold are
// read from the game, so they have to be set up before the conditions are asked for.
TEST(TrialWeighTest, RateAndStakeFromTheTwoTotals) {
    struct Case {
        const char* what;
        int head, defendant, gold;
        int rate, stake;
    };
    // The rate is 100 * head / (head + defendant), cut to a whole number: 150 against 100 gives
    // 15000 / 250 = 60. A head total of 0 or less first raises both sides until it is 1, so -30
    // against 20 becomes 1 against 51 and gives 100 / 52 = 1. The stake takes as many percent of
    // the gold as the defendant leads by, at most 50 and never under 1000: a lead of 49 on 10000
    // gold costs 4900.
    const Case cases[] = {
        {"both nothing: lifted to 1 and 1", 0, 0, 10000, 50, 1000},
        {"a negative head lifts both by 31", -30, 20, 100000, 1, 50000},
        {"both negative", -50, -10, 10000, 2, 4000},
        {"the head ahead: the stake is the minimum", 150, 100, 1000000, 60, 1000},
        {"the gap counts up to 50 points", 50, 120, 10000, 29, 5000},
        {"a gap of exactly 50", 50, 100, 10000, 33, 5000},
        {"a gap of 49", 51, 100, 10000, 33, 4900},
        {"999 rounds up to the minimum", 0, 50, 1998, 1, 1000},
        {"1000 stays", 1, 51, 2000, 1, 1000},
        {"1001 stays", 1, 51, 2002, 1, 1001},
        {"a hundred times the head's points gives 0 %", 1, 100, 0, 0, 1000},
        {"in debt the stake is still the minimum", 0, 80, -50000, 1, 1000},
        {"the richest head pays half his gold", 0, 60, GameData::kGoldMax, 1, GameData::kGoldMax / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rules::Outcome o = Rules::Weigh(c.head, c.defendant, c.gold);
        // The outcome keeps the totals as they came in, negative ones included. The lift serves
        // the rate only and leaves the gap between the two sides unchanged.
        EXPECT_EQ(o.headTotal, c.head);  // shown before the lift
        EXPECT_EQ(o.defendantTotal, c.defendant);
        EXPECT_EQ(o.winRate, c.rate);
        EXPECT_EQ(o.stake, c.stake);
    }
}

// The draw is the second argument, and a tie wins. A draw of 0 is therefore won even with a rate
// of 0, and a rate of 99 still loses to a draw of 100.
TEST(TrialWeighTest, AWinNeedsTheRateToReachTheDraw) {
    EXPECT_TRUE(Rules::IsWon(50, 50));
    EXPECT_FALSE(Rules::IsWon(50, 51));
    EXPECT_TRUE(Rules::IsWon(0, 0));
    EXPECT_FALSE(Rules::IsWon(99, 100));
}

TEST(TrialPointsTest, AdvantagesAndHabitsByKindOfCase) {
    struct Case {
        const char* what;
        int kind;
        // Chooses the table: true looks the value up among the habits, false among the advantages.
        bool habit;
        int value;
        int points;
    };
    // The same trait weighs differently by kind of case: faithfulness brings 50 in a divorce, 100
    // for a child and 150 for an employee, and illness turns from +50 to -100 in a succession. The
    // rows with -1, one past the last entry and kind 4 fix the rule that an unknown index or kind
    // gives 0 points.
    const Case cases[] = {
        {"faithful wife", Rules::TRIAL_TYPE_DIVORCE, false, Human::ADVANTAGE_FAITHFUL, 50},
        {"faithful child", Rules::TRIAL_TYPE_DISOWN, false, Human::ADVANTAGE_FAITHFUL, 100},
        {"faithful maid", Rules::TRIAL_TYPE_FIRE, false, Human::ADVANTAGE_FAITHFUL, 150},
        {"sex appeal at work", Rules::TRIAL_TYPE_FIRE, false, Human::ADVANTAGE_SEX, -50},
        {"sex appeal in a succession", Rules::TRIAL_TYPE_SUCCEED, false, Human::ADVANTAGE_SEX, 150},
        {"health only in a succession", Rules::TRIAL_TYPE_SUCCEED, false, Human::ADVANTAGE_HEALTH, 100},
        {"beauty, the last advantage", Rules::TRIAL_TYPE_DIVORCE, false, Human::ADVANTAGE_BEAUTY, 100},
        {"beyond the last advantage", Rules::TRIAL_TYPE_DIVORCE, false, Human::ADVANTAGE_BEAUTY + 1, 0},
        {"no advantage", Rules::TRIAL_TYPE_DIVORCE, false, -1, 0},
        {"an unknown kind of case", 4, false, Human::ADVANTAGE_GENIUS, 0},
        {"luxury, the first habit", Rules::TRIAL_TYPE_DIVORCE, true, Human::HABIT_LUXURY, -30},
        {"illness is pitied in a divorce", Rules::TRIAL_TYPE_DIVORCE, true, Human::HABIT_ILL, 50},
        {"illness in a succession", Rules::TRIAL_TYPE_SUCCEED, true, Human::HABIT_ILL, -100},
        {"gambling in a succession", Rules::TRIAL_TYPE_SUCCEED, true, Human::HABIT_GAMBLE, -200},
        {"ugly child", Rules::TRIAL_TYPE_DISOWN, true, Human::HABIT_UGLY, 0},
        {"negative, the last habit", Rules::TRIAL_TYPE_DISOWN, true, Human::HABIT_NEGATIVE, -30},
        {"beyond the last habit", Rules::TRIAL_TYPE_DISOWN, true, Human::HABIT_NEGATIVE + 1, 0},
        {"a dismissal weighs no habit", Rules::TRIAL_TYPE_FIRE, true, Human::HABIT_VIOLENCE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.habit ? Rules::HabitPoints(c.kind, c.value) : Rules::AdvantagePoints(c.kind, c.value),
                  c.points);
    }
}

class TrialConditionsTest : public CourtFixture {};

TEST_F(TrialConditionsTest, TheSevenConditionsOfTheHeadAndOfADefendant) {
    Human* head = startCourt();
    head->SetAttr(Human::ATTR_INT, 40);
    head->SetAttr(Human::ATTR_CON, 25);
    head->SetJob("JOB_JUDGE");
    head->SetAdvantage(Human::ADVANTAGE_GENIUS);
    head->SetHabit(Human::HABIT_GAMBLE);
    member(Human::TYPE_LAWYER, "Lee");
    // The second lawyer leaves home at once, so the count of 2 and the 10 points, five for each,
    // show that being away does not matter.
    Human* lawyerAway = member(Human::TYPE_LAWYER, "Park");
    lawyerAway->Leave();  // staff away from home still work for him
    // Each Clear counts as one election won. Two of them give the second office and 2 * 20 = 40
    // points.
    game()->Clear();
    game()->Clear();
    Human* wife = member(Human::TYPE_WIFE, "Ann");
    wife->SetAttr(Human::ATTR_INT, 7);
    wife->SetAdvantage(Human::ADVANTAGE_BEAUTY);
    wife->SetHabit(Human::HABIT_UGLY);

    const std::vector<Rules::Condition> mine = Rules::Conditions(game(), head, Rules::TRIAL_TYPE_DIVORCE);
    // Stops the test here if the count differs, because the loop below indexes all seven.
    ASSERT_EQ(mine.size(), 7u);
    // In order: intelligence and constitution at face value, job, advantage, habit, lawyers,
    // office. The sum is 40 + 25 + 100 + 100 - 100 + 10 + 40 = 215. Gambling costs 100 in this
    // divorce, against 200 in a succession.
    const int headPoints[] = {40, 25, 100, 100, -100, 10, 40};
    const std::string headDetails[] = {"40",
                                       "25",
                                       text("JOB_JUDGE"),
                                       text("ADVANTAGE_GENIUS"),
                                       text("HABIT_GAMBLE"),
                                       "2",
                                       text("POSITION_LV2")};
    // These are text keys, and their order is part of what is checked, since each title is
    // compared by position.
    const char* titles[] = {"ATTR_INT_FULL", "ATTR_CON_FULL", "JOB",     "ADVANTAGE",
                            "HABIT",         "JOB_LAWYER",    "POSITION"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(titles[i]);
        EXPECT_EQ(mine[i].title, text(titles[i]));
        EXPECT_EQ(mine[i].detail, headDetails[i]);
        EXPECT_EQ(mine[i].points, headPoints[i]);
    }
    EXPECT_EQ(Rules::Total(mine), 215);

    const std::vector<Rules::Condition> hers = Rules::Conditions(game(), wife, Rules::TRIAL_TYPE_DIVORCE);
    // Her intelligence, beauty and ugliness make 7 + 100 - 60 = 47. The two lawyers and two
    // elections belong to the head and must not count for her, even though the game passed in is
    // the same.
    const int herPoints[] = {7, 0, 0, 100, -60, 0, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(hers[i].points, herPoints[i]) << titles[i];
    EXPECT_EQ(hers[5].detail, "0");  // no lawyers or office of her own
    EXPECT_EQ(hers[6].detail, "0");

    // The whole case: the head's gold at this moment sets the stake.
    const Rules::Outcome o = Rules::Weigh(game(), wife, Rules::TRIAL_TYPE_DIVORCE);
    EXPECT_EQ(o.headTotal, 215);
    EXPECT_EQ(o.defendantTotal, 47);
    EXPECT_EQ(o.winRate, 100 * 215 / 262);
    EXPECT_EQ(o.stake, 1000);
}

TEST_F(TrialConditionsTest, TheOfficeByElectionsWon) {
    Human* head = startCourt();
    struct Case {
        int wins;
        const char* office;
    };
    const Case cases[] = {{0, "NONE"}, {1, "POSITION_LV1"}, {5, "POSITION_LV5"}};
    // Counts across the cases, because the game is not restarted: the third case adds four wins to
    // the one already there.
    int won = 0;
    for (const Case& c : cases) {
        while (won < c.wins) game()->Clear(), ++won;
        const Rules::Condition office = Rules::PositionCondition(game(), head);
        // For the head, no win reads as NONE, unlike a defendant, whose detail is a plain 0.
        EXPECT_EQ(office.detail, text(c.office)) << c.wins;
        EXPECT_EQ(office.points, 20 * c.wins);
    }
    game()->Clear();  // a sixth would be beyond any office
    // Past the fifth office there is no title to show, so the detail is empty.
    EXPECT_EQ(Rules::PositionCondition(game(), head).detail, "");
}

}  // namespace
