// The year-end queue as a whole: what a quiet year shows, the order of the
// events, and how the year ends.
#include <gmock/gmock.h>

#include <filesystem>

#include "app/GameState.h"
#include "engine/os/FileUtils.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "model/Spot.h"
#include "tests/screens/year/YearFixture.h"

using ::testing::ElementsAre;
using EV = NewYear::EVENT_TYPE;

// The tests read two things: current() is the event on screen, and queued() holds only those still
// to come after it.
class YearDriverTest : public YearFixture {};

// At 31 turning 32 the head meets no election, place or death event, so the summary is the first
// event and nothing waits behind it.
TEST_F(YearDriverTest, QuietYearShowsOnlyTheSummaryAndPaysTheIncome) {
    Human* head = startGame(31);
    Human* wife = addMember(Human::TYPE_WIFE, 28, "Ann");
    wife->SetIncome(3000);
    game()->AddPlayerAP(-5);
    const int gold = game()->GetPlayerGold();
    const int life = head->GetLife();

    beginYear();
    EXPECT_EQ(current(), NewYear::EV_INFO);
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(continueShown());
    EXPECT_TRUE(messageHas("CHANGE_INFO"));
    EXPECT_EQ(head->GetAge(), 32);
    EXPECT_EQ(wife->GetAge(), 29);

    // The income is the family's after this year's ageing; the head loses 2 life at 32.
    EXPECT_EQ(game()->GetPlayerGold(), gold + game()->GetTotalIncome());
    EXPECT_EQ(head->GetLife(), life - 2);
    // The player's health and the head's life are one value seen from two sides and must stay
    // equal after ageing.
    EXPECT_EQ(game()->GetPlayerHealth(), head->GetLife());
    EXPECT_EQ(game()->GetPlayerAP(), 11);  // 10 a year, +1 for the faithful head
    // The expected text is built with the game's own signed money format, so the check follows the
    // amount and not a fixed spelling.
    const std::string change =
        std::string(GameState::MoneyUnit(game()->GetPlayerGold() - gold, GameState::MONEY_SIGNED));
    EXPECT_NE(message().find(text("MONEY_CHANGE") + ": " + change), std::string::npos) << message();
    EXPECT_NE(message().find(text("BORN_CHILD_NUMBER") + ": 0"), std::string::npos);

    next();
    stepSeconds(0.7f);
    EXPECT_TRUE(atMainMenu());
}

// The loss is 2 a year plus the old-age penalty, changed by health and habit. Turning 60 gives 2 +
// 1 = 3, turning 70 in good health 2 + 2 - 1 = 3, and turning 79 while ill 2 + 2 + 1 = 5. The
// penalty is also printed on its own, before those changes.
TEST_F(YearDriverTest, OldAgeAndHabitsSetTheHealthLoss) {
    struct Case {
        int ageBefore;
        int advantage;
        int habit;
        int loss;
        int penalty;
    } cases[] = {
        {58, Human::ADVANTAGE_FAITHFUL, Human::HABIT_LUXURY, 2, 0},  // 59
        {59, Human::ADVANTAGE_FAITHFUL, Human::HABIT_LUXURY, 3, 1},  // 60
        {69, Human::ADVANTAGE_HEALTH, Human::HABIT_LUXURY, 3, 2},    // 70, the healthy lose one less
        {78, Human::ADVANTAGE_FAITHFUL, Human::HABIT_ILL, 5, 2},     // 79, the ill one more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ageBefore);
        // Each case starts a new game, so no ageing or event carries over from the case before.
        Human* head = startGame(c.ageBefore);
        head->SetAdvantage(c.advantage);
        head->SetHabit(c.habit);
        head->SetLife(50);
        // Other events may come before the summary, so they are stepped through first. The message
        // compared below is the summary's.
        beginYear();
        while (current() != NewYear::EV_INFO && year()) next();
        EXPECT_EQ(head->GetLife(), 50 - c.loss);
        EXPECT_NE(message().find(text("CHANGE_HEALTH") + ": " + std::to_string(c.loss)), std::string::npos);
        EXPECT_NE(message().find("(" + text("VERY_OLD_PENALTY") + ": " + std::to_string(c.penalty) + ")"),
                  std::string::npos);
    }
}

// The election is already on screen and so no longer in the queue. Behind it the school question
// comes before the dream, and the summary closes the year.
TEST_F(YearDriverTest, ElectionComesFirstAndTheSummaryLast) {
    startGame(40);                               // 40 when the year ends: election year
    addMember(Human::TYPE_SON, 7, "Ben");        // 8: school question
    addMember(Human::TYPE_DAUGHTER, 10, "Cat");  // 11: dream
    beginYear();
    EXPECT_EQ(current(), NewYear::EV_ELECTION);
    EXPECT_THAT(queued(), ElementsAre(EV::EV_LOW_SCHOOL, EV::EV_DREAM, EV::EV_INFO));
}

// The head is 40 as in the election test above, so the five wins are the only reason that the year
// opens with the summary.
TEST_F(YearDriverTest, NoElectionOnceEveryOfficeIsWon) {
    startGame(40);
    for (int i = 0; i < 5; ++i) game()->Clear();
    beginYear();
    EXPECT_EQ(current(), NewYear::EV_INFO);
}

// Ben turns 8 and Dan 14, so two questions are due. Ben's answer leads to another event about him,
// which must come before Dan's question instead of joining the end of the queue.
TEST_F(YearDriverTest, AnswersPutTheirFollowUpAtTheFront) {
    startGame(31);
    Human* ben = addMember(Human::TYPE_SON, 7, "Ben");
    addMember(Human::TYPE_SON, 13, "Dan");  // 14: middle school question
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_LOW_SCHOOL);
    EXPECT_FALSE(continueShown());
    next();  // a tap beside the buttons does nothing during a question
    EXPECT_EQ(current(), NewYear::EV_LOW_SCHOOL);

    answer("GO_TO_LOW");
    EXPECT_EQ(current(), NewYear::EV_JOB);
    EXPECT_EQ(year()->GetCurrentEvent().subject, ben);
    EXPECT_THAT(queued(), ElementsAre(EV::EV_MIDDLE_SCHOOL, EV::EV_INFO));
}

// The record sets the university and job ages directly, so that three steps fall due at 17. Only
// the high school question is asked, and the other two are not queued behind it.
TEST_F(YearDriverTest, AChildGetsAtMostOneMilestoneAYear) {
    startGame(31);
    // Turning 17 with the university and the job due in the same year.
    Json::Value record = Json::objectValue;
    record["TYPE"] = Human::TYPE_SON;
    record["AGE"] = 16;
    record["LIFE"] = 100;
    record["SEX"] = true;
    record["FIRST_NAME"] = "Eli";
    record["LAST_NAME"] = "Marlow";
    record["JOB"] = "JOB_MIDDLE_STUDENT";
    record["TOGETHER"] = true;
    record["AGE_UNIVERSITY"] = 17;
    record["AGE_JOB"] = 17;
    game()->AddFamily(new Human(record, game()));
    beginYear();
    EXPECT_EQ(current(), NewYear::EV_HIGH_SCHOOL);
    EXPECT_TRUE(queued() == std::vector<EV>{NewYear::EV_INFO});
}

// Ida's life of 2 and Joy's of 1 are both used up by this year's ageing. Their events still point
// to them, so the lists are cleared only after the last event has been shown.
TEST_F(YearDriverTest, TheDeadStayListedUntilTheQueueEnds) {
    startGame(31);
    Human* old = addMember(Human::TYPE_WIFE, 70, "Ida");
    old->SetLife(2);  // ageing takes 2
    Human* girl = addGirlfriend(24, "Joy");
    girl->SetLife(1);
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_DIE);
    EXPECT_EQ(year()->GetCurrentEvent().subject, girl);  // girlfriends are checked first
    EXPECT_TRUE(messageHas("IS_DIE"));
    next();
    ASSERT_EQ(current(), NewYear::EV_DIE);
    EXPECT_EQ(year()->GetCurrentEvent().subject, old);
    // Still counted until the year is over.
    EXPECT_EQ(game()->GetFamily().size(), 2u);
    EXPECT_EQ(game()->GetGirlfriend().size(), 1u);
    // Running the queue to its end is what takes the dead off the lists: the family drops from 2
    // to 1 and the girlfriends from 1 to none.
    finishYear();
    EXPECT_TRUE(atMainMenu());
    EXPECT_EQ(game()->GetFamily().size(), 1u);
    EXPECT_TRUE(game()->GetGirlfriend().empty());
}

// The head turns 32 and loses his last 2 life, so his own death ends the game after the summary.
// The save made before the year starts is the state that must survive on disk.
TEST_F(YearDriverTest, TheHeadDyingInTheSummaryEndsAtTheTitleWithoutSaving) {
    Human* head = startGame(31);
    Human* old = addMember(Human::TYPE_WIFE, 70, "Ida");
    old->SetLife(1);
    head->SetLife(2);
    game()->ForceSave();
    const std::string slot =
        engine::FileUtils::instance().writablePath() + GameState::getInstance()->GetSaveFilename();
    const auto written = std::filesystem::last_write_time(slot);
    const std::uintmax_t size = std::filesystem::file_size(slot);

    beginYear();
    while (year() && current() != NewYear::EV_INFO) next();
    EXPECT_EQ(queued().back(), NewYear::EV_DIE);  // the head's death is the last event
    next();
    ASSERT_EQ(current(), NewYear::EV_DIE);
    EXPECT_EQ(year()->GetCurrentEvent().subject, head);
    EXPECT_TRUE(year()->IsGameOver());
    EXPECT_TRUE(continueShown());
    // This tap opens the farewell box instead of leaving, and the title follows only once the box
    // is closed.
    next();
    ASSERT_NE(farewellBox(), nullptr);
    closeFarewell();
    stepSeconds(0.7f);
    EXPECT_TRUE(atTitle());
    // Nobody was taken off the lists and the slot was not written.
    EXPECT_EQ(game()->GetFamily().size(), 2u);
    // Time and size are both compared, so a rewrite within the clock's resolution can still show
    // up as a change in length.
    EXPECT_EQ(std::filesystem::last_write_time(slot), written);
    EXPECT_EQ(std::filesystem::file_size(slot), size);
}

// The head turns 35, which is past the campus and enough for the hospital. Closings are announced
// before openings, each as its own event, and the summary follows.
TEST_F(YearDriverTest, PlacesOpenAndCloseWithTheHeadsNewAge) {
    startGame(34);  // 35: the campus closes, the hospital opens
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_BAN);
    EXPECT_NE(message().find(text("SPOT_CAMPUS") + text("SPOT_BAN")), std::string::npos) << message();
    next();
    ASSERT_EQ(current(), NewYear::EV_ADMIT);
    EXPECT_NE(message().find(text("SPOT_HOSPITAL") + text("SPOT_ADMIT")), std::string::npos) << message();
    next();
    EXPECT_EQ(current(), NewYear::EV_INFO);
}

// No game is started here. create() refuses with null, while scene() still returns a scene, only
// without children, so a caller has something to show.
TEST_F(YearDriverTest, WithoutAGameThereIsNoYearToEnd) {
    EXPECT_EQ(NewYear::create(), nullptr);
    engine::Scene* scene = NewYear::scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// The head turns 32, which meets both the opening and the closing age of the added place. One
// opening event is shown and no closing is queued. The place is added before beginYear so that
// this year's check finds it.
TEST_F(YearDriverTest, APlaceOpenAndClosedAtTheSameAgeIsOnlyAnnouncedAsOpen) {
    startGame(31);
    Json::Value row;
    row["NAME"] = "SPOT_PARK";
    row["IMAGE"] = "common/images/spot/spot_park.png";
    row["CONDITION_MIN"] = 32;
    row["CONDITION_MAX"] = 32;
    game()->GetSpotArray().push_back(new Spot(row, *game()));
    beginYear();
    EXPECT_EQ(current(), NewYear::EV_ADMIT);
    EXPECT_TRUE(queued() == std::vector<EV>{NewYear::EV_INFO});
}

// Each tutor teaches every girlfriend and member of 19 or under one point a
// year; a tutor hired after a year end teaches from the next one on.
TEST_F(YearDriverTest, TutorsTeachTheYoungAtEveryYearEnd) {
    startGame(31);
    Human* pupil = addMember(Human::TYPE_SON, 10, "Kit");
    Human* girlfriend = addGirlfriend(17, "Gia");
    Human* wife = addMember(Human::TYPE_WIFE, 25, "Ann");
    Human* const persons[] = {pupil, girlfriend, wife};
    for (Human* h : persons) h->SetHobby(-1);  // no hobby point; the job, JOB_NONE, gives none either
    auto points = [](Human* h) { return h->GetAttr(0) + h->GetAttr(1) + h->GetAttr(2) + h->GetAttr(3); };
    for (int tutors = 1; tutors <= 2; ++tutors) {
        SCOPED_TRACE(tutors);
        addMember(Human::TYPE_TUTOR, 30, "Tia");
        const int before[] = {points(pupil), points(girlfriend), points(wife)};
        beginYear();
        finishYear();
        ASSERT_TRUE(atMainMenu());
        EXPECT_EQ(points(pupil), before[0] + tutors);
        EXPECT_EQ(points(girlfriend), before[1] + tutors);
        EXPECT_EQ(points(wife), before[2]);  // too old to be taught
    }
}

// The year end reads the happiness once for all its checks; what the events
// of one year and the player between years change counts in the next.
TEST_F(YearDriverTest, EachYearEndReadsTheHappinessAfresh) {
    startGame(31);
    Human* son = addMember(Human::TYPE_SON, 20, "Pat");
    son->SetHabit(Human::HABIT_GAMBLE);
    makeMiserable();
    beginYear();
    EXPECT_EQ(current(), NewYear::EV_GAMBLE);  // at 0 every draw loses
    finishYear();
    ASSERT_TRUE(atMainMenu());

    game()->AddPlayerGold(1000000 - game()->GetPlayerGold());
    for (int i = 0; i < 11; ++i) addMember(Human::TYPE_MAID, 25, "Mae");
    ASSERT_EQ(game()->GetHappy(), 100);  // no draw of 0..99 reaches it
    beginYear();
    std::vector<EV> shown = queued();
    shown.push_back(current());
    EXPECT_THAT(shown, ::testing::Not(::testing::Contains(NewYear::EV_GAMBLE)));
}
