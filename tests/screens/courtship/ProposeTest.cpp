// The proposal screen: the nine comparisons and their sum, staff asked
// without conditions, and what PROPOSE, BREAK UP and BACK do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "screens/courtship/Propose.h"
#include "tests/screens/courtship/CourtshipFixture.h"
#include "ui/CustomMessageBox.h"
#include "ui/SceneManager.h"

namespace {

// The using-declarations and the two pointers are public because the cases of the table test are
// plain functions that get the fixture as a ProposeTest&. Protected members cannot be reached
// through a reference to the base class from the derived test class.
class ProposeTest : public CourtshipFixture {
public:
    using FrontFixture::addMember;
    using FrontFixture::game;

    // A fresh game with a head who neither helps nor hurts: every condition
    // starts at 0 except the income one, which starts at +100.
    void startFresh() {
        // Drops everything an earlier case changed. Both pointers are set anew below, since the
        // people they pointed to went with the old game.
        GameState::getInstance()->DeleteGame();
        head = startGame();
        head->SetAdvantage(Human::ADVANTAGE_SEX);
        head->SetHabit(Human::HABIT_SLOTH);
        head->SetHobby(0);
        woman = addGirlfriend(26, "Mina");
        woman->SetHobby(1);
        // Hope equal to income is what puts the income line at exactly +100. Her age of 26 matches
        // the head's and the hobbies 0 and 1 differ, so those lines give 0.
        woman->SetMarryCondition(head->GetIncome());
    }

    Human* head = nullptr;
    Human* woman = nullptr;

protected:
    void SetUp() override {
        CourtshipFixture::SetUp();
        startFresh();
        // Both scenes reachable from here in these tests are stubbed, so leaving the screen is
        // seen as a request with its arguments and nothing is staged.
        for (int id : {SceneManager::SCENE_FRIEND_LIST, SceneManager::SCENE_PROPOSE_ANIMATION}) stubScene(id);
    }
    Propose* open(Human* whom) {
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_PROPOSE, whom, SceneManager::REPLACE_NONE,
                                               0);
        stepFrames(1);
        return shown<Propose>();
    }
    std::string t(const char* id) const { return text(id); }
};

// Each case starts from the neutral pair, changes one thing and reads one line by index. The
// titles and the sum are checked every time as well, so a line that moved or was left out of the
// sum fails in all the cases.
TEST_F(ProposeTest, EachConditionAtItsBoundary) {
    // Taken from the game's own tables as plain numbers, so they stay usable after startFresh
    // replaces the game, and a change to the tables does not break the test.
    const int charm3 = game()->GetCarCharm(3);
    const int charm2 = game()->GetHomeCharm(2);
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture anything and must reach the game
        // through their argument.
        void (*arrange)(ProposeTest&);
        int index;  // 0 first
        int rate;
        std::string detail;  // empty: not checked
    };
    // Called while the table is built, before the loop makes new games. The expected texts hold
    // because startFresh gives the head the same income each time.
    auto income = [](ProposeTest& f) { return std::to_string(f.head->GetIncome()); };
    // Ages move the rate by 10 a year: a head 5 years older gives -50, one a year younger +10.
    // Income is 100 plus the difference divided by 100 in whole numbers, so 150 short is -150 /
    // 100 = -1 and gives 99, while 99 over gives 0 and leaves 100.
    const std::vector<Case> cases = {
        {"same age", [](ProposeTest&) {}, 0, 0, t("SAME_AGE")},
        {"head 5 older", [](ProposeTest& f) { f.woman->SetAge(21); }, 0, -50,
         "5" + t("AGE_UNIT") + t("OLDER")},
        {"head 1 younger", [](ProposeTest& f) { f.woman->SetAge(27); }, 0, 10,
         "1" + t("AGE_UNIT_ONE") + t("YOUNGER")},  // "1 yr younger"
        {"income equals her hope", [](ProposeTest&) {}, 1, 100, income(*this) + " = " + income(*this)},
        {"150 short truncates toward zero",
         [](ProposeTest& f) { f.woman->SetMarryCondition(f.head->GetIncome() + 150); }, 1, 99,
         income(*this) + " < " + std::to_string(head->GetIncome() + 150)},
        {"99 over adds nothing", [](ProposeTest& f) { f.woman->SetMarryCondition(f.head->GetIncome() - 99); },
         1, 100, income(*this) + " > " + std::to_string(head->GetIncome() - 99)},
        {"wives and children at home count, those away do not",
         [](ProposeTest& f) {
             // The wife, the son and the daughter count at -5 each, giving -15. The wife who has
             // left and the maid are there to show that they add nothing.
             f.addMember(Human::TYPE_WIFE, 30);
             f.addMember(Human::TYPE_SON, 3);
             f.addMember(Human::TYPE_DAUGHTER, 1);
             f.addMember(Human::TYPE_WIFE, 30)->Leave();
             f.addMember(Human::TYPE_MAID, 30);
         },
         2, -15, "3"},
        {"a beautiful head", [](ProposeTest& f) { f.head->SetAdvantage(Human::ADVANTAGE_BEAUTY); }, 3, 50,
         ""},
        {"a positive head", [](ProposeTest& f) { f.head->SetAdvantage(Human::ADVANTAGE_POSITIVE); }, 3, 30,
         ""},
        {"a faithful head", [](ProposeTest& f) { f.head->SetAdvantage(Human::ADVANTAGE_FAITHFUL); }, 3, 10,
         ""},
        {"a banker", [](ProposeTest& f) { f.head->SetAdvantage(Human::ADVANTAGE_BANK); }, 3, 10, ""},
        {"a genius", [](ProposeTest& f) { f.head->SetAdvantage(Human::ADVANTAGE_GENIUS); }, 3, 10, ""},
        {"a healthy head", [](ProposeTest& f) { f.head->SetAdvantage(Human::ADVANTAGE_HEALTH); }, 3, 0, ""},
        {"an unknown advantage", [](ProposeTest& f) { f.head->SetAdvantage(42); }, 3, 0, ""},
        {"a betrayer", [](ProposeTest& f) { f.head->SetHabit(Human::HABIT_BETRAY); }, 4, -100, ""},
        {"ill", [](ProposeTest& f) { f.head->SetHabit(Human::HABIT_ILL); }, 4, 30, ""},
        {"violent", [](ProposeTest& f) { f.head->SetHabit(Human::HABIT_VIOLENCE); }, 4, -20, ""},
        {"childish", [](ProposeTest& f) { f.head->SetHabit(Human::HABIT_BABY); }, 4, -50, ""},
        {"ugly", [](ProposeTest& f) { f.head->SetHabit(Human::HABIT_UGLY); }, 4, -50, ""},
        {"negative", [](ProposeTest& f) { f.head->SetHabit(Human::HABIT_NEGATIVE); }, 4, -50, ""},
        {"luxury", [](ProposeTest& f) { f.head->SetHabit(Human::HABIT_LUXURY); }, 4, -10, ""},
        {"gambler", [](ProposeTest& f) { f.head->SetHabit(Human::HABIT_GAMBLE); }, 4, -10, ""},
        {"fool", [](ProposeTest& f) { f.head->SetHabit(Human::HABIT_FOOL); }, 4, -10, ""},
        {"lecher", [](ProposeTest& f) { f.head->SetHabit(Human::HABIT_SEX); }, 4, -10, ""},
        {"a habit past the table", [](ProposeTest& f) { f.head->SetHabit(11); }, 4, 0, ""},
        {"the same hobby", [](ProposeTest& f) { f.woman->SetHobby(0); }, 5, 20, t("IS_SAME")},
        {"another hobby", [](ProposeTest&) {}, 5, 0, t("IS_DIFFERENT")},
        {"two earlier refusals",
         [](ProposeTest& f) {
             // Each earlier refusal is worth 10, so two calls give the expected 20.
             f.woman->IncreaseProposeCount();
             f.woman->IncreaseProposeCount();
         },
         6, 20, "2"},
        {"the car",
         [](ProposeTest& f) {
             // Levels start at 0, so three increases reach the level whose charm and name the case
             // expects.
             for (int i = 0; i < 3; ++i) f.game()->IncreaseCarLevel();
         },
         7, charm3, game()->GetCarName(3)},
        {"the home",
         [](ProposeTest& f) {
             for (int i = 0; i < 2; ++i) f.game()->IncreaseHomeLevel();
         },
         8, charm2, game()->GetHomeName(2)},
    };
    // The order is part of the contract: the case indexes refer to it, and the staging tests read
    // the plea line at index 6.
    const char* const titles[] = {"AGE_DIFFERENT", "HOPE_MONEY", "FAMILY_NUMBER", "ADVANTAGE", "HABIT",
                                  "HOBBY",         "PLEA",       "CAR",           "HOME"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startFresh();
        c.arrange(*this);
        Propose* screen = open(woman);
        ASSERT_NE(screen, nullptr);
        const std::vector<Propose::Condition>& conditions = screen->GetConditions();
        // Stops the test here if the count is wrong, because the lines below index both the
        // conditions and the titles up to 8.
        ASSERT_EQ(conditions.size(), 9u);
        int sum = 0;
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            EXPECT_EQ(conditions[i].title, t(titles[i]));
            sum += conditions[i].rate;
        }
        EXPECT_EQ(conditions[c.index].rate, c.rate);
        if (!c.detail.empty()) {
            EXPECT_EQ(conditions[c.index].detail, c.detail);
        }
        EXPECT_EQ(screen->GetRate(), sum) << "the plain sum";
    }
}

// The setup leaves -100 for age, +100 for income and -100 for habit, a sum of -100 with lines of
// all three signs. A rate cut off at 0 would fail the check below.
TEST_F(ProposeTest, TheLinesAreColouredBySignAndTheSumIsNotClamped) {
    head->SetHabit(Human::HABIT_BETRAY);  // -100
    woman->SetAge(16);                    // head 10 older: -100
    Propose* screen = open(woman);
    ASSERT_NE(screen, nullptr);
    ASSERT_LT(screen->GetRate(), 0);
    const std::vector<Propose::Condition>& conditions = screen->GetConditions();
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const Propose::Condition& c = conditions[i];
        SCOPED_TRACE(c.title);
        // Rebuilds the full text of a line, with no space before the bracket, so finding the label
        // also checks its format.
        engine::Label* line =
            findLabelWithText(c.title + ": " + c.detail + "(" + std::to_string(c.rate) + "%)");
        ASSERT_NE(line, nullptr);
        // Lines go down by 28 from y = 400. The ninth is at 400 - 224 = 176, still above the sum
        // line at 141.
        EXPECT_EQ(line->getPosition(), engine::Vec2(60, 400 - 28 * static_cast<float>(i)));
        // Blue for a gain, red for a loss and black for 0.
        const engine::Color3B want = c.rate > 0   ? engine::Color3B(0, 0, 255)
                                     : c.rate < 0 ? engine::Color3B(255, 0, 0)
                                                  : engine::Color3B(0, 0, 0);
        EXPECT_TRUE(line->getColor() == want);
    }
    engine::Label* rate =
        findLabelWithText(t("PROPOSE_RATE") + ": " + std::to_string(screen->GetRate()) + "%");
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->getPositionY(), 141);
}

TEST_F(ProposeTest, StaffAreAskedAtOneHundredWithoutConditionsOrBreakingUp) {
    Human* maid = addMember(Human::TYPE_MAID, 24);
    Propose* screen = open(maid);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetRate(), 100);
    EXPECT_TRUE(screen->GetConditions().empty());
    // For staff the break-up button is absent altogether, not just hidden, hence the check for
    // null.
    EXPECT_EQ(menuButton(2), nullptr);
    engine::Label* rate = findLabelWithText(t("PROPOSE_RATE") + ": 100%");
    ASSERT_NE(rate, nullptr);
    // With no condition lines above it, the rate is placed at 260 instead of 141.
    EXPECT_EQ(rate->getPositionY(), 260);
}

TEST_F(ProposeTest, ProposingCostsOneApAndHandsTheRateAndHerOn) {
    // Exactly one AP, the least that allows a proposal, so the purse must end at 0.
    game()->AddPlayerAP(1 - game()->GetPlayerAP());
    Propose* screen = open(woman);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(menuButtonEnabled(4));
    const int rate = screen->GetRate();  // the screen is gone once the proposal starts
    tapMenu(4);
    settle();
    EXPECT_EQ(game()->GetPlayerAP(), 0);
    ASSERT_EQ(requests(SceneManager::SCENE_PROPOSE_ANIMATION), 1);
    // She travels as the request's first argument, while the rate is read back from the scene
    // manager's integer argument 1.
    EXPECT_EQ(stubbed().back().first, woman);
    EXPECT_EQ(SceneManager::getInstance()->GetIntArg(1), rate);
}

TEST_F(ProposeTest, WithoutApThereIsNoProposal) {
    game()->AddPlayerAP(-game()->GetPlayerAP());
    Propose* screen = open(woman);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(menuButtonEnabled(4));
    tapMenu(4);
    EXPECT_EQ(noticeText(), t("NOTICE_NO_AP")) << "the dimmed button says why";
    // The notification skips the dimmed button, so the AP check has to be in the screen's own
    // handler as well.
    screen->doNotification("Propose");  // even when asked directly
    settle();
    EXPECT_EQ(requests(SceneManager::SCENE_PROPOSE_ANIMATION), 0);
    EXPECT_EQ(game()->GetPlayerAP(), 0);
}

TEST_F(ProposeTest, BreakingUpAsksFirstAndOnlyYesLetsHerGo) {
    Human* other = addGirlfriend(30, "Yuna");
    struct Case {
        const char* what;
        int answer;  // 0 NO, 1 YES, 2 the back key
        bool letGo;
    };
    // YES has to come last, because it takes `woman` off the list and the other two cases need her
    // there.
    const Case cases[] = {{"NO keeps her", 0, false}, {"the back key is NO", 2, false}, {"YES", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests are counted per case, so those of the case before must go.
        stubbed().clear();
        Propose* screen = open(woman);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(menuButtonShown(2));
        // The saved text before the question, compared after a no to show that declining writes
        // nothing.
        const std::string before = savedGame();
        // Two taps in one frame ask once.
        screen->doNotification("Delete");
        screen->doNotification("Delete");
        stepFrames(1);
        EXPECT_EQ(allShown<CustomMessageBox>().size(), 1u);
        std::string question = t("ASK_BREAK_UP");
        // The question holds the placeholder %1, which the screen fills with her name.
        ReplaceString(question, "%1", woman->GetName());
        EXPECT_EQ(boxMessage(), question);
        EXPECT_EQ(requests(SceneManager::SCENE_FRIEND_LIST), 0) << "nothing happens before the answer";
        if (c.answer == 2) {
            backKey();
            stepFrames(2);
        } else {
            answerBox(c.answer == 1);
        }
        EXPECT_EQ(shown<CustomMessageBox>(), nullptr);
        if (c.letGo) {
            // Only the other girlfriend may remain, which shows that the right one was let go.
            EXPECT_EQ(game()->GetGirlfriend(), std::vector<Human*>{other});
            EXPECT_EQ(requests(SceneManager::SCENE_FRIEND_LIST), 1);
            ASSERT_FALSE(game()->GetChronicle().Entries().empty());
            EXPECT_EQ(game()->GetChronicle().Entries().back().kind, Chronicle::GIRLFRIEND_LOST);
            EXPECT_EQ(game()->GetChronicle().Entries().back().id, "PARTED");
        } else {
            EXPECT_EQ(game()->GetGirlfriend().size(), 2u);
            EXPECT_EQ(requests(SceneManager::SCENE_FRIEND_LIST), 0) << "NO stays on her screen";
            // Staying together must not even mark the game as changed.
            EXPECT_FALSE(game()->IsSaveChanged());
            EXPECT_EQ(savedGame(), before);
        }
    }
}

TEST_F(ProposeTest, BackOrTheBackKeyReturnsToTheList) {
    open(woman);
    tapMenu(0);
    stepFrames(2);
    EXPECT_EQ(requests(SceneManager::SCENE_FRIEND_LIST), 1);
    // The screen is opened again for the second way out. The request list is not cleared in
    // between, so the count goes on from 1 to 2.
    open(woman);
    backKey();  // the device key too
    stepFrames(2);
    EXPECT_EQ(requests(SceneManager::SCENE_FRIEND_LIST), 2);
    EXPECT_EQ(game()->GetGirlfriend().size(), 1u);
}

TEST_F(ProposeTest, SheCannotBeAskedOnceSheHasLeftTheLists) {
    Propose* screen = open(woman);
    ASSERT_NE(screen, nullptr);
    // Gone at the year end, say (and the list's reference with her), while the screen holds her.
    game()->EraseGirlfriend(woman);
    // Erasing leaves the list's reference to be dropped here; the screen's own keeps her valid for
    // the tap that follows.
    woman->release();
    const int ap = game()->GetPlayerAP();
    tapMenu(4);
    settle();
    EXPECT_EQ(requests(SceneManager::SCENE_PROPOSE_ANIMATION), 0);
    // The proposal is turned down before any AP is taken, so a refused tap costs the player
    // nothing.
    EXPECT_EQ(game()->GetPlayerAP(), ap);
}

}  // namespace
