// Gambling, violence in the family and the four-yearly elections.
#include <gmock/gmock.h>

#include "app/GameState.h"
#include "model/GameData.h"
#include "tests/screens/year/YearFixture.h"

// These tests make the family miserable to bring on gambling and violence, which also lets members
// leave at random. skipLeavers steps over such events wherever they may fall between two expected
// ones and does nothing when there are none, so the assertions do not depend on chance.
class YearIncidentTest : public YearFixture {
protected:
    // In a family this unhappy anyone may also leave home now and then.
    void skipLeavers() {
        while (current() == NewYear::EV_OUT_HOME) next();
    }
};

TEST_F(YearIncidentTest, AGamblerLosesTenThousandEvenIntoDebt) {
    startGame(31);
    Human* son = addMember(Human::TYPE_SON, 20, "Pat");
    son->SetHabit(Human::HABIT_GAMBLE);
    makeMiserable();
    beginYear();
    // Read after beginYear, when the gambling event is already on screen and its 10000 has been
    // taken. The last check therefore adds just the year's income to this figure; a loss charged
    // again at the summary would make it fail.
    const int gold = game()->GetPlayerGold();
    ASSERT_LT(gold, 0);
    ASSERT_EQ(current(), NewYear::EV_GAMBLE);
    // The amount is formatted by the game's own MoneyUnit, so the check follows the language's way
    // of writing money instead of fixing one spelling.
    EXPECT_NE(message().find(text("GAMBLE_EVENT") + "\n" +
                             GameState::MoneyUnit(-10000, GameState::MONEY_MINUS_ONLY)),
              std::string::npos)
        << message();
    next();
    skipLeavers();
    // Paid when shown: the summary's change includes it.
    EXPECT_EQ(current(), NewYear::EV_INFO);
    EXPECT_EQ(game()->GetPlayerGold(), gold + game()->GetTotalIncome());
}

// A plain blow costs the head 1 life, and one from a healthy attacker against an ill head costs 3.
// Hitting back costs the attacker 1, or 2 when the head has the health advantage. Forgiving leaves
// the attacker unharmed and brings no second event.
TEST_F(YearIncidentTest, ViolenceHurtsTheHeadAndAnswersDecideWhatFollows) {
    struct Case {
        const char* what;
        int violentAdvantage;
        int headHabit;
        int headAdvantage;
        const char* answer;
        int headLoss;
        int counterLoss;  // 0: no counter-attack
    } cases[] = {
        {"forgiven", Human::ADVANTAGE_FAITHFUL, Human::HABIT_LUXURY, Human::ADVANTAGE_FAITHFUL,
         "VIOLENCE_FORGIVE", 1, 0},
        {"strong attacker, ill head", Human::ADVANTAGE_HEALTH, Human::HABIT_ILL, Human::ADVANTAGE_FAITHFUL,
         "VIOLENCE_COUNTER", 3, 1},
        {"strong head hits back", Human::ADVANTAGE_FAITHFUL, Human::HABIT_LUXURY, Human::ADVANTAGE_HEALTH,
         "VIOLENCE_COUNTER", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Human* head = startGame(31);
        head->SetHabit(c.headHabit);
        head->SetAdvantage(c.headAdvantage);
        Human* son = addMember(Human::TYPE_SON, 20, "Rex");
        son->SetHabit(Human::HABIT_VIOLENCE);
        son->SetAdvantage(c.violentAdvantage);
        makeMiserable();
        // Taken before beginYear, because the blow has already landed when the question appears.
        const int headLife = head->GetLife();
        beginYear();
        ASSERT_EQ(current(), NewYear::EV_VIOLENCE);
        // At once, before the summary takes its own share.
        EXPECT_EQ(head->GetLife(), headLife - c.headLoss);
        EXPECT_NE(message().find(std::to_string(c.headLoss) + text("VIOLENCE_DAMAGE")), std::string::npos);
        // There is no continue button here, so the year cannot go on until one of the answers is
        // chosen.
        EXPECT_FALSE(continueShown());
        // Read after beginYear, unlike the head's life, so that what growing a year older took
        // from the son is not counted as part of the counter-attack.
        const int sonLife = son->GetLife();
        answer(c.answer);
        if (c.counterLoss > 0) {
            ASSERT_EQ(current(), NewYear::EV_VIOLENCE_COUNTER);
            EXPECT_EQ(year()->GetCurrentEvent().subject, son);
            EXPECT_EQ(son->GetLife(), sonLife - c.counterLoss);
            EXPECT_NE(message().find(son->GetName() + text("VIOLENCE_EVENT2")), std::string::npos);
            next();
        }
        skipLeavers();
        EXPECT_EQ(current(), NewYear::EV_INFO);
        finishYear();
    }
}

// With nobody else in the family the head becomes the subject of his own violence event. It can be
// continued like a plain announcement, because there is no answer to give.
TEST_F(YearIncidentTest, AViolentHeadAloneHurtsOnlyHimselfAndCannotHitBack) {
    Human* head = startGame(31);
    head->SetHabit(Human::HABIT_VIOLENCE);
    makeMiserable();
    const int life = head->GetLife();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_VIOLENCE);
    EXPECT_EQ(year()->GetCurrentEvent().subject, head);
    EXPECT_EQ(head->GetLife(), life - 1);
    EXPECT_TRUE(messageHas("VIOLENCE_SELF"));
    EXPECT_FALSE(messageHas("VIOLENCE_EVENT"));
    EXPECT_EQ(answerItem("VIOLENCE_COUNTER"), nullptr) << "nobody to hit back at";
    EXPECT_TRUE(continueShown());
    next();
    EXPECT_NE(current(), NewYear::EV_VIOLENCE_COUNTER);
}

TEST_F(YearIncidentTest, AViolentHeadHitsSomeoneElse) {
    Human* head = startGame(31);
    head->SetHabit(Human::HABIT_VIOLENCE);
    Human* wife = addMember(Human::TYPE_WIFE, 30, "Sue");
    makeMiserable();
    const int life = wife->GetLife();
    beginYear();
    // The counter-attack event also serves for a blow that the head strikes first, with the victim
    // as its subject. No question comes before it.
    ASSERT_EQ(current(), NewYear::EV_VIOLENCE_COUNTER);
    EXPECT_EQ(year()->GetCurrentEvent().subject, wife);
    // From 100 life, for example, the year would leave 98 and the blow 97.
    EXPECT_EQ(wife->GetLife(), life - 2 - 1);  // a year older, then hit
}

// Forgiving one attacker does not settle the other's attack: both questions stay in the queue and
// are answered separately. A member may leave after either of them, hence the two calls to
// skipLeavers.
TEST_F(YearIncidentTest, TwoViolentMembersAskTwice) {
    startGame(31);
    for (const char* name : {"Ted", "Uma"}) {
        Human* child = addMember(Human::TYPE_DAUGHTER, 22, name);
        child->SetHabit(Human::HABIT_VIOLENCE);
    }
    makeMiserable();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_VIOLENCE);
    answer("VIOLENCE_FORGIVE");
    skipLeavers();
    ASSERT_EQ(current(), NewYear::EV_VIOLENCE);
    answer("VIOLENCE_FORGIVE");
    skipLeavers();
    EXPECT_EQ(current(), NewYear::EV_INFO);
}

TEST_F(YearIncidentTest, TheHeadKilledByViolenceEndsTheYearAtTheTitle) {
    Human* head = startGame(31);
    // The blow takes the last life, so the question loses its answers and can just be continued.
    // His death comes next and clears whatever was still queued, including the daughter's school
    // question.
    head->SetLife(1);
    Human* son = addMember(Human::TYPE_SON, 20, "Vic");
    son->SetHabit(Human::HABIT_VIOLENCE);
    addMember(Human::TYPE_DAUGHTER, 7, "Wyn");  // a school question that never comes
    makeMiserable();
    beginYear();
    ASSERT_EQ(current(), NewYear::EV_VIOLENCE);
    EXPECT_TRUE(messageHas("VIOLENCE_DIE"));
    EXPECT_EQ(answerItem("VIOLENCE_COUNTER"), nullptr);
    EXPECT_TRUE(continueShown());
    next();
    ASSERT_EQ(current(), NewYear::EV_DIE);
    EXPECT_EQ(year()->GetCurrentEvent().subject, head);
    EXPECT_TRUE(queued().empty());
    next();
    // A farewell with his name and age comes before the title.
    ASSERT_NE(farewellBox(), nullptr);
    std::string farewell = text("HEAD_FAREWELL");
    // Builds the same text as the game: the placeholder becomes the name followed by the age and
    // its unit in brackets. The text must contain "%1" for replace to find its position.
    farewell.replace(farewell.find("%1"), 2,
                     head->GetName() + " (" + std::to_string(head->GetAge()) + text("AGE_UNIT") + ")");
    EXPECT_NE(findLabelWithText(farewell), nullptr);
    // The same wait is made twice. Before the box is closed it must not lead to the title, and
    // afterwards it must, which shows that closing the box is what starts the change of screen.
    stepSeconds(0.7f);
    EXPECT_FALSE(atTitle());
    closeFarewell();
    stepSeconds(0.7f);
    EXPECT_TRUE(atTitle());
}

TEST_F(YearIncidentTest, ElectionsAreWonOnlyByBeatingTheStrongerRival) {
    struct Case {
        const char* what;
        int officesWon;
        int wives;
        bool marriedSon;  // 24, living elsewhere: counts as adult and as married
        int fans;
        // The head's own vote is included: 1 + 5 wives = 6 only ties and loses, while 1 + 6 = 7
        // wins. The married son adds two, 1 + 4 + 2 = 7, and each fan adds one, 1 + 18 = 19.
        int votes;
        bool wins;
    } cases[] = {
        {"a wife", 0, 1, false, 0, 2, false},
        {"a tie with the first rival", 0, 5, false, 0, 6, false},
        {"one more", 0, 6, false, 0, 7, true},
        {"a married son counts twice", 0, 4, true, 0, 7, true},
        {"fans for the council", 1, 0, false, 18, 19, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startGame(40);
        // Each call to Clear counts as one office won, so a single call makes the next election
        // the one for the council.
        for (int i = 0; i < c.officesWon; ++i) game()->Clear();
        for (int i = 0; i < c.wives; ++i) addMember(Human::TYPE_WIFE, 30, "Wife" + std::to_string(i));
        if (c.marriedSon) {
            // Added at 23 so that he is 24 when the votes are counted.
            Human* son = addMember(Human::TYPE_SON, 23, "Xan");
            son->Marry();
            son->Leave();
        }
        game()->AddFan(c.fans);
        beginYear();
        ASSERT_EQ(current(), NewYear::EV_ELECTION);
        const std::string headline = c.officesWon == 0 ? "ELECTION_DONE" : "ELECTION_DONE2";
        EXPECT_TRUE(messageHas(headline.c_str()));
        EXPECT_NE(message().find(game()->GetMe()->GetName() + " " + std::to_string(c.votes) + text("TICKET")),
                  std::string::npos)
            << message();
        EXPECT_EQ(messageHas("FANATIC"), c.fans > 0);
        next();
        if (c.wins) {
            ASSERT_EQ(current(), NewYear::EV_PRESIDENT);
            EXPECT_TRUE(messageHas(c.officesWon == 0 ? "EVENT_PRESIDENT" : "EVENT_PRESIDENT2"));
            next();
        }
        // The count of offices rises by one after a win and stays as it was after a defeat.
        EXPECT_EQ(game()->GetClear(), c.officesWon + (c.wins ? 1 : 0));
        finishYear();
    }
}
