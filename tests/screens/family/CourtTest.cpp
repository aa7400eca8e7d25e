// The court as a player meets it: the four cases, who can be taken to court
// for each, the trial's comparison, the verdict and what it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/GameData.h"
#include "model/TrialRules.h"
#include "screens/family/Disown.h"
#include "screens/family/Divorce.h"
#include "screens/family/Fire.h"
#include "screens/family/Judge.h"
#include "screens/family/Trial.h"
#include "screens/family/TrialAnimation.h"
#include "screens/family/TrialResult.h"
#include "screens/year/YearText.h"
#include "tests/screens/family/CourtFixture.h"
#include "ui/HumanListPanel.h"
#include "ui/MenuLayer.h"
#include "ui/SceneManager.h"

namespace {

using Rules = TrialRules;

// Plays court cases through the real screens: a row of the court opens a list of defendants, a
// tapped person opens the trial, NEXT starts the animation, and the result sends the person away.
// The checks read both the labels on screen and the game behind them: family, gold and chronicle.
// SceneManager carries the person, stake and texts from screen to screen, and a change of scene
// shows only after a stepped frame, so tap, step and look must keep that order. The random
// generator is global, so a test that needs a certain verdict seeds it or passes a rate that
// settles the outcome.
constexpr float kBackX = MenuLayer::SlotX(0);
constexpr float kNextX = MenuLayer::SlotX(4);
constexpr float kBarY = 50;

class CourtTest : public CourtFixture {
protected:
    // The persons listed on the shown screen, in row order.
    std::vector<Human*> listed() const {
        std::vector<Human*> persons;
        for (HumanListPanel* row : allShown<HumanListPanel>()) persons.push_back(row->GetHuman());
        return persons;
    }
    // Walks from the court to the trial screen of one defendant. It ends on whatever the tap
    // opened, so callers check for a Trial before they use it.
    void openCase(int listScene, Human* defendant) {
        goTo(SceneManager::SCENE_JUDGE);
        // The row number is the distance of the list's scene id from SCENE_DIVORCE, so the ids of
        // the divorce, disown and fire lists must stay consecutive and in the order of the court's
        // rows. SCENE_DIVORCE itself gives row 0.
        tap(320, static_cast<float>(Judge::RowY(960, listScene - SceneManager::SCENE_DIVORCE)));
        stepFrames(1);
        tapRow(defendant);
        stepFrames(1);
    }
    // NEXT on the trial screen with the random draw fixed by the seed; the
    // verdict is drawn two seconds into the animation.
    void argue(long seed) {
        // Seeded right before the tap: another draw between here and the verdict would shift the
        // sequence and could turn the outcome round.
        srand48(seed);
        tap(kNextX, kBarY);
        settle();
    }
    // The first draw after seeding, from 0 to 100 inclusive. It reseeds the global generator and
    // uses up one number, so it belongs before argue(), which seeds again, and not between argue()
    // and the verdict.
    static long drawFor(long seed) {
        srand48(seed);
        return lrand48() % 101;
    }
    // A head who wins nearly always (a judge and a genius: 200 points).
    void makeStrong(Human* person) {
        // Works for either side: given to the defendant instead of the head, the same traits make
        // the case as good as lost.
        person->SetJob("JOB_JUDGE");
        person->SetAdvantage(Human::ADVANTAGE_GENIUS);
    }
};

// The first three rows open real lists, and BACK is tried from each of them. The succession row is
// stubbed, so its request is recorded and no screen is built for it.
TEST_F(CourtTest, EachRowOfTheCourtOpensItsCase) {
    startCourt();
    stubScene(SceneManager::SCENE_SUCCEED);
    struct Case {
        int row;
        int scene;
    };
    const Case cases[] = {{0, SceneManager::SCENE_DIVORCE},
                          {1, SceneManager::SCENE_DISOWN},
                          {2, SceneManager::SCENE_FIRE},
                          {3, SceneManager::SCENE_SUCCEED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Starts every round from the court, so a row is tapped on a fresh screen whatever the
        // round before left behind.
        goTo(SceneManager::SCENE_JUDGE);
        ASSERT_NE(shown<Judge>(), nullptr);
        tap(320, static_cast<float>(Judge::RowY(960, c.row)));
        stepFrames(1);
        if (c.scene == SceneManager::SCENE_SUCCEED) {
            ASSERT_FALSE(stubbed().empty());
            EXPECT_EQ(stubbed().back().scene, c.scene);
        } else {
            auto* list = shown<DefendantList>();
            ASSERT_NE(list, nullptr);
            // BACK: to the court at once, with no fade to wait for.
            tap(kBackX, kBarY);
            stepFrames(1);
            EXPECT_NE(shown<Judge>(), nullptr);
        }
    }
}

// Wives and children who have left home are not offered, but staff are, away or not: the tutor who
// left still stands on the dismissal list.
TEST_F(CourtTest, WhoCanBeTakenToCourtForEachCase) {
    Human* head = startCourt();
    Human* wifeHome = member(Human::TYPE_WIFE, "Ann");
    Human* wifeAway = member(Human::TYPE_WIFE, "Bea");
    wifeAway->Leave();
    Human* son = member(Human::TYPE_SON, "Cal", 8);
    Human* daughterAway = member(Human::TYPE_DAUGHTER, "Dee", 30);
    daughterAway->Leave();
    Human* maid = member(Human::TYPE_MAID, "Eve");
    Human* tutorAway = member(Human::TYPE_TUTOR, "Fay");
    tutorAway->Leave();
    Human* lawyer = member(Human::TYPE_LAWYER, "Gus");
    Human* slave = member(Human::TYPE_SLAVE, "Hal");
    struct Case {
        int scene;
        std::vector<Human*> offered;
    };
    // The persons are expected in the order they joined the family, since vectors compare element
    // by element.
    const Case cases[] = {
        {SceneManager::SCENE_DIVORCE, {wifeHome}},
        {SceneManager::SCENE_DISOWN, {son}},
        {SceneManager::SCENE_FIRE, {maid, tutorAway, lawyer, slave}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        goTo(c.scene);
        EXPECT_EQ(listed(), c.offered);
        for (Human* person : listed()) EXPECT_NE(person, head);
        EXPECT_EQ(findByTag(DefendantList::TAG_EMPTY), nullptr);
    }
}

// The only wife has left home, so the divorce list must count as empty although the family still
// holds her. The other two lists have nobody to show at all.
TEST_F(CourtTest, AnEmptyListSaysSoAndOffersNothing) {
    startCourt();
    member(Human::TYPE_WIFE, "Away")->Leave();
    struct Case {
        int scene;
        const char* empty;
    };
    const Case cases[] = {{SceneManager::SCENE_DIVORCE, "NO_WIFE"},
                          {SceneManager::SCENE_DISOWN, "NO_CHILD"},
                          {SceneManager::SCENE_FIRE, "NO_EMPLOYEE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.empty);
        goTo(c.scene);
        ASSERT_NE(shown<DefendantList>(), nullptr);
        EXPECT_TRUE(listed().empty());
        EXPECT_EQ(labelText(findByTag(DefendantList::TAG_EMPTY)), text(c.empty));
        // A tap where rows would otherwise lie must not open a trial.
        tap(320, 480);
        stepFrames(1);
        EXPECT_NE(shown<DefendantList>(), nullptr);
    }
}

TEST_F(CourtTest, EachListComesBackWhereItWasScrolled) {
    startCourt();
    // Fifteen rows of each kind make both lists longer than the screen; a list that fits could not
    // be scrolled and would have no offset to keep.
    for (int i = 0; i < 15; ++i) member(Human::TYPE_WIFE, "W" + std::to_string(i));
    for (int i = 0; i < 15; ++i) member(Human::TYPE_MAID, "M" + std::to_string(i));
    // Looks the list up anew on each call, because goTo() replaces the screen and a kept pointer
    // would refer to the old one.
    auto offset = [this] {
        return static_cast<int>(shown<DefendantList>()->GetList()->GetScrollNode()->getPositionY());
    };
    goTo(SceneManager::SCENE_DIVORCE);
    drag(320, 300, 320, 500, 0.3f);
    const int divorceOffset = offset();
    // An offset of 0 would let the later comparisons pass even if nothing were stored.
    ASSERT_GT(divorceOffset, 0);
    goTo(SceneManager::SCENE_FIRE);
    EXPECT_EQ(offset(), 0);  // its own offset, not the divorce list's
    drag(320, 300, 320, 450, 0.3f);
    const int fireOffset = offset();
    ASSERT_GT(fireOffset, 0);
    // The two offsets must differ, or one value shared by both lists would pass for two separate
    // ones.
    ASSERT_NE(fireOffset, divorceOffset);
    goTo(SceneManager::SCENE_JUDGE);
    goTo(SceneManager::SCENE_DIVORCE);
    EXPECT_EQ(offset(), divorceOffset);
    goTo(SceneManager::SCENE_FIRE);
    EXPECT_EQ(offset(), fireOffset);
    // A shorter list pulls a stored offset back inside its ends.
    for (int i = 0; i < 14; ++i) {
        // The maids joined last, so back() is a maid in all 14 rounds, and one of the 15 remains.
        // Her list fits the screen, which leaves 0 as its only offset.
        Human* maid = game()->GetFamily().back();
        game()->EraseFamily(maid);
        maid->release();
    }
    goTo(SceneManager::SCENE_FIRE);
    EXPECT_EQ(offset(), 0);
}

TEST_F(CourtTest, TheTrialComparesTheTwoAndBackChangesNothing) {
    Human* head = startCourt();
    head->SetAttr(Human::ATTR_INT, 30);
    head->SetJob("JOB_LAWYER");
    member(Human::TYPE_LAWYER, "Gus");
    // Adding the difference sets the gold to exactly 100000, whatever the game started with.
    game()->AddPlayerGold(100000 - game()->GetPlayerGold());
    Human* son = member(Human::TYPE_SON, "Cal", 12);
    son->SetAttr(Human::ATTR_CON, 60);
    son->SetAdvantage(Human::ADVANTAGE_GENIUS);
    son->SetHabit(Human::HABIT_VIOLENCE);
    openCase(SceneManager::SCENE_DISOWN, son);
    Trial* trial = shown<Trial>();
    ASSERT_NE(trial, nullptr);

    // Head: 30 + 0 + 50 (a lawyer) + 5 (one lawyer at home); son: 60 + 100 - 150.
    const std::string texts = shownTexts();
    EXPECT_NE(texts.find("85 vs 10"), std::string::npos) << texts;
    // The head's share of both scores in whole percent: 85 * 100 / (85 + 10) is 89.47, cut to 89.
    EXPECT_EQ(trial->GetWinRate(), 89);
    EXPECT_EQ(trial->GetMoney(), 1000);
    EXPECT_NE(findLabelWithText(text("HABIT") + std::string(": ") + text("HABIT_VIOLENCE") + "(-150)"),
              nullptr);
    // The son's side stops after his habit: no lawyer or office lines.
    int lawyerLines = 0;
    // rfind() from position 0 matches only at the start of a label, so one that names a lawyer
    // further on is not counted. The comparison adds 1 or 0.
    for (const std::string& t : labelTexts(shownScene()))
        lawyerLines += t.rfind(text("JOB_LAWYER") + ":", 0) == 0;
    EXPECT_EQ(lawyerLines, 1);

    tap(kBackX, kBarY);
    stepFrames(1);
    EXPECT_NE(shown<Disown>(), nullptr);
    EXPECT_TRUE(inFamily(son));
    // Opening the trial names a stake but takes nothing, so leaving by BACK costs no gold.
    EXPECT_EQ(game()->GetPlayerGold(), 100000);
}

TEST_F(CourtTest, WonAndLostCasesOfEachKind) {
    // One seed serves the won and the lost cases alike, so the difference in outcome comes from
    // the win rate and not from luck.
    const long seed = 11;
    const long draw = drawFor(seed);
    ASSERT_GT(draw, 0);  // so a rate of 0 loses and 99 wins
    ASSERT_LT(draw, 99);
    struct Case {
        const char* what;
        int list;
        Human::TYPE type;
        bool headStrong;
        bool won;
    };
    // Each kind of case is won once and lost once, and the disowning and dismissal rows change the
    // role as well, so that a son, a daughter, a maid and a slave all stand trial.
    const Case cases[] = {
        {"divorce won", SceneManager::SCENE_DIVORCE, Human::TYPE_WIFE, true, true},
        {"divorce lost", SceneManager::SCENE_DIVORCE, Human::TYPE_WIFE, false, false},
        {"disowning won", SceneManager::SCENE_DISOWN, Human::TYPE_DAUGHTER, true, true},
        {"disowning lost", SceneManager::SCENE_DISOWN, Human::TYPE_SON, false, false},
        {"dismissal won", SceneManager::SCENE_FIRE, Human::TYPE_MAID, true, true},
        {"dismissal lost", SceneManager::SCENE_FIRE, Human::TYPE_SLAVE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Human* head = startCourt();
        Human* defendant = member(c.type, "Sue", 15);
        makeStrong(c.headStrong ? head : defendant);
        // The gold is set before the trial opens because the stake depends on it: with 50000, a
        // strong defendant puts 25000 at risk and a strong head 1000.
        game()->AddPlayerGold(50000 - game()->GetPlayerGold());
        const int gold = game()->GetPlayerGold();
        openCase(c.list, defendant);
        Trial* trial = shown<Trial>();
        ASSERT_NE(trial, nullptr);
        // Copied now, since the trial screen gives way to the animation and the pointer must not
        // be used after that.
        const int stake = trial->GetMoney();
        EXPECT_EQ(stake, c.headStrong ? 1000 : 25000);

        argue(seed);
        auto* verdict = shown<TrialAnimation>();
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(verdict->IsWon(), c.won);
        // The animation runs in two stages: the verdict and the payment come after the first, the
        // result screen after the second. The extra tenth of a second carries the clock safely
        // past the boundary.
        stepSeconds(TrialAnimation::kStageSeconds + 0.1f);
        ASSERT_NE(findByTag(TrialAnimation::TAG_VERDICT), nullptr);
        // The stake is paid when the loss is shown; she is still at home.
        EXPECT_EQ(game()->GetPlayerGold(), c.won ? gold : gold - stake);
        EXPECT_TRUE(inFamily(defendant));

        stepSeconds(TrialAnimation::kStageSeconds);
        settle();
        ASSERT_NE(shown<TrialResult>(), nullptr);
        // The defendant leaves home whether the case was won or lost; losing costs the stake on
        // top.
        EXPECT_FALSE(inFamily(defendant));
        EXPECT_TRUE(dismissed(defendant));
        std::string expected = year::Sentence(defendant->GetNameIs(), text("OUT_HOME").c_str());
        if (!c.won) {
            std::string lost = text("LOSE_MONEY");
            // If the text had no %1, find() would give npos and replace() would throw, so a broken
            // translation fails here too.
            lost.replace(lost.find("%1"), 2, GameState::MoneyUnit(stake, GameState::MONEY_MINUS_ONLY));
            expected += "\n" + lost;
        }
        EXPECT_NE(findLabelWithText(expected), nullptr) << shownTexts();
        // The family's chronicle keeps the case, its kind and its outcome.
        const Chronicle::Entry& remembered = game()->GetChronicle().Entries().back();
        EXPECT_EQ(remembered.kind, Chronicle::TRIAL);
        EXPECT_EQ(remembered.id, c.list == SceneManager::SCENE_DIVORCE  ? "DIVORCE"
                                 : c.list == SceneManager::SCENE_DISOWN ? "DISOWN"
                                                                        : "FIRE");
        EXPECT_EQ(Chronicle::Shown(remembered.name), defendant->GetName());
        EXPECT_EQ(remembered.value, c.won ? 1 : 0);

        // OK: the main screen, which saves her absence.
        tap(kNextX, kBarY);
        settle();
        EXPECT_EQ(readFile(slotPath(0)).find("\"Sue\""), std::string::npos);
        // The head's name proves that the save was written and read; an empty file would also lack
        // "Sue".
        EXPECT_NE(readFile(slotPath(0)).find("\"Tom\""), std::string::npos);
        // The loop starts a new game each round, so the finished one is dropped first.
        GameState::getInstance()->DeleteGame();
    }
}

TEST_F(CourtTest, ALostCaseIsPaidInFullEvenIntoDebt) {
    startCourt();
    Human* wife = member(Human::TYPE_WIFE, "Ann");
    makeStrong(wife);
    game()->AddPlayerGold(40000 - game()->GetPlayerGold());
    openCase(SceneManager::SCENE_DIVORCE, wife);
    ASSERT_EQ(shown<Trial>()->GetMoney(), 20000);
    game()->AddPlayerGold(-35000);  // the gold falls after the stake was set
    // Opens the animation directly with a rate of -1, which lies below every possible draw, so the
    // case is lost without a seed. The stake passed is the 20000 set earlier, not one worked out
    // from the reduced gold.
    SceneManager::getInstance()->NextScenePIII(SceneManager::SCENE_TRIAL_ANIMATION, wife,
                                               Rules::TRIAL_TYPE_DIVORCE, -1, 20000,
                                               SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    stepSeconds(TrialAnimation::kStageSeconds + 0.1f);
    // 40000 less 35000 leaves 5000, and the full stake takes that to -15000: the payment does not
    // stop at zero.
    EXPECT_EQ(game()->GetPlayerGold(), 5000 - 20000);
}

TEST_F(CourtTest, ADefendantLeavesTheFamilyOnceAndTheHeadNever) {
    Human* head = startCourt();
    Human* maid = member(Human::TYPE_MAID, "Eve");
    Human* son = member(Human::TYPE_SON, "Cal", 9);
    const std::size_t members = game()->GetFamily().size();

    // The head is never a defendant: the trial screen is not built for him.
    goTo(SceneManager::SCENE_FIRE);
    SceneManager::getInstance()->NextScenePI(SceneManager::SCENE_TRIAL, head, Rules::TRIAL_TYPE_FIRE,
                                             SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    // The request is refused, so the dismissal list stays where it was.
    EXPECT_NE(shown<Fire>(), nullptr);
    EXPECT_FALSE(TrialResult::SendAway(head));
    EXPECT_TRUE(inFamily(head));

    // A result shown twice for the same maid (a stale hand-over) removes her once.
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_TRIAL_RESULT, maid, std::string("gone"),
                                           SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    ASSERT_NE(shown<TrialResult>(), nullptr);
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_TRIAL_RESULT, maid, std::string("gone"),
                                           SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    EXPECT_NE(shown<TrialResult>(), nullptr);
    EXPECT_TRUE(dismissed(maid));
    // The second result screen is still shown, but the family shrinks by one, not two.
    EXPECT_EQ(game()->GetFamily().size(), members - 1);

    // A son who left the family before his result is not touched by it.
    game()->EraseFamily(son);
    // SendAway() reports false and leaves the dismissed list alone for someone who is no longer in
    // the family.
    EXPECT_FALSE(TrialResult::SendAway(son));
    EXPECT_FALSE(dismissed(son));
    son->release();  // the test took him out of the family by hand
}

TEST_F(CourtTest, ASuccessionCaseCannotBeLeftAndEndsOnItsOwnResult) {
    startCourt();
    stubScene(SceneManager::SCENE_SUCCEED_TRIAL_RESULT);
    Human* brother = new Human();
    brother->SetType(Human::TYPE_SON);
    Neutral(brother);
    brother->SetFirstName("Rival");
    game()->AddBrother(brother);
    SceneManager::getInstance()->NextScenePI(SceneManager::SCENE_TRIAL, brother, Rules::TRIAL_TYPE_SUCCEED,
                                             SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    ASSERT_NE(shown<Trial>(), nullptr);
    tap(kBackX, kBarY);  // no button there
    // Posts the menu's message directly, so the trial must ignore the command itself and not
    // merely lack the button.
    engine::NotificationCenter::instance().postNotification("MENU", "Back");
    stepFrames(1);
    ASSERT_NE(shown<Trial>(), nullptr);

    // Any seed will do: the checks below hold for a won and for a lost case.
    argue(3);
    stepSeconds(2 * TrialAnimation::kStageSeconds + 0.2f);
    settle();
    ASSERT_FALSE(stubbed().empty());
    EXPECT_EQ(stubbed().back().scene, SceneManager::SCENE_SUCCEED_TRIAL_RESULT);
    EXPECT_EQ(stubbed().back().first, brother);
    ASSERT_FALSE(game()->GetChronicle().Entries().empty());
    EXPECT_EQ(game()->GetChronicle().Entries().back().kind, Chronicle::RIVAL_TRIAL);
    EXPECT_EQ(Chronicle::Shown(game()->GetChronicle().Entries().back().name), brother->GetName());
    // Compares the start of the text only, because a lost case may add a line about the money
    // after this sentence.
    EXPECT_EQ(SceneManager::getInstance()->GetTextArg1().rfind(
                  year::Sentence(brother->GetNameIs(), text("OUT_HOME").c_str()), 0),
              0u);
    game()->EraseBrother(brother);
    // Once off the list of brothers he goes to the dismissed, where the son of the test above was
    // released instead.
    game()->AddDismissed(brother);
}

}  // namespace

namespace {

// A son once stood in the dock drawn as a woman: the courtroom shows the
// defendant's sex.
TEST_F(CourtTest, TheCourtroomShowsTheDefendantAsAManOrAWoman) {
    startCourt();
    // Made as the game makes them, each with the sex of the role.
    auto person = [this](Human::TYPE type, const char* name) {
        // The role goes to the constructor, which sets the sex with it; the picture of the
        // courtroom depends on that.
        auto* p = new Human(type);
        p->SetFirstName(name);
        game()->AddFamily(p);
        return p;
    };
    struct Case {
        Human* defendant;
        TrialRules::TRIAL_TYPE kind;
        const char* room;
    } const cases[] = {
        {person(Human::TYPE_WIFE, "May"), TrialRules::TRIAL_TYPE_DIVORCE, "TRIAL_ANI1"},
        {person(Human::TYPE_SON, "Sam"), TrialRules::TRIAL_TYPE_DISOWN, "TRIAL_ANI1_MALE"},
        {person(Human::TYPE_DAUGHTER, "Sue"), TrialRules::TRIAL_TYPE_DISOWN, "TRIAL_ANI1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defendant->GetFirstName());
        // The rate of 50 and the stake of 100 do not matter here, since the room is checked after
        // one frame, before a verdict.
        SceneManager::getInstance()->NextScenePIII(SceneManager::SCENE_TRIAL_ANIMATION, c.defendant, c.kind, 50,
                                                   100, SceneManager::REPLACE_NONE, 0);
        stepFrames(1);
        engine::Texture* room = engine::TextureCache::instance().addImage(
            GetFullPath(GameState::getInstance()->GetResource(c.room)));
        ASSERT_NE(room, nullptr);
        const auto sprites = allShown<engine::Sprite>();
        // Compares texture pointers, which relies on the cache giving the same texture for the
        // same path. One sprite with it is enough.
        EXPECT_TRUE(std::any_of(sprites.begin(), sprites.end(),
                                [room](engine::Sprite* s) { return s->getTexture() == room; }));
    }
}

}  // namespace
