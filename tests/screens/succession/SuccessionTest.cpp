// Handing the family to a son: who may take over, who becomes a rival, what
// the old head leaves in the ancestor list and the save, and the road from
// the succession screen through the rivals' trials to the main screen.
#include <gtest/gtest.h>

#include <json/json.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/family/Trial.h"
#include "screens/succession/Succeed.h"
#include "screens/succession/SucceedCheck.h"
#include "screens/succession/SucceedEnd.h"
#include "screens/succession/SucceedTrial.h"
#include "screens/succession/SucceedTrialResult.h"
#include "tests/screens/succession/SuccessionFixture.h"
#include "ui/HumanListPanel.h"
#include "ui/SceneManager.h"

namespace {

// Tests drive the real screens by taps and notifications. These two helpers read the outcome back,
// one from the rows on show and the other from the model's list of people who left.
class SuccessionTest : public SuccessionFixture {
protected:
    // Names come in the order the rows are found in the scene, so comparing with a list checks
    // both who is offered and in which order.
    std::vector<std::string> listedNames() {
        std::vector<std::string> names;
        for (HumanListPanel* row : allShown<HumanListPanel>())
            names.push_back(row->GetHuman()->GetFirstName());
        return names;
    }
    // Looks for the very object, not the name, so a copy of a person or a namesake would not
    // count.
    bool dismissed(Human* human) const {
        for (Human* h : game()->GetDismissed())
            if (h == human) return true;
        return false;
    }
};

// The limit is tested on both sides: at 19 a son is left out, at 20 he is in. The son called Away
// is 20 too, so only his living elsewhere can rule him out.
TEST_F(SuccessionTest, OnlyGrownSonsAtHomeAreOfferedAndBecomeRivals) {
    startGame();
    son(19, "Nineteen");
    son(20, "Twenty");
    son(20, "Away", false);
    addMember(Human::TYPE_DAUGHTER, 25)->SetFirstName("Daughter");
    son(35, "Eldest");
    addMember(Human::TYPE_WIFE, 40)->SetFirstName("Wife");
    openSucceed();
    EXPECT_EQ(listedNames(), (std::vector<std::string>{"Twenty", "Eldest"}));
    EXPECT_FALSE(shownHasText(text("NO_SON")));

    tapRow(0);
    ASSERT_NE(shown<SucceedCheck>(), nullptr);
    // Row 0 was Twenty. The chosen son is not his own rival, which leaves Eldest as the only other
    // candidate.
    EXPECT_EQ(rivals(), (std::vector<std::string>{"Eldest"}));
}

TEST_F(SuccessionTest, WithoutAGrownSonThereIsNothingToChoose) {
    startGame();
    son(19, "Nineteen");
    son(30, "Away", false);
    openSucceed();
    EXPECT_TRUE(listedNames().empty());
    EXPECT_TRUE(shownHasText(text("NO_SON")));
    // A tap where the first row would be must not lead on to the check screen.
    tapRow(0);
    EXPECT_NE(shown<Succeed>(), nullptr);
    tapBack();
    EXPECT_EQ(requested(), (std::vector<int>{SceneManager::SCENE_JUDGE}));
}

TEST_F(SuccessionTest, AtMostThreeRivalsInFamilyOrderAndRebuiltOnEveryChoice) {
    startGame();
    for (const char* name : {"A", "B", "C", "D", "E"}) son(25, name);
    openSucceed();
    // Row 2 is C. The first three of the others in family order are A, B and D, and E is one too
    // many.
    tapRow(2);
    ASSERT_NE(shown<SucceedCheck>(), nullptr);
    EXPECT_EQ(rivals(), (std::vector<std::string>{"A", "B", "D"}));

    tapBack();
    ASSERT_NE(shown<Succeed>(), nullptr);
    EXPECT_TRUE(rivals().empty());  // nothing is kept from the first choice
    // Row 4 is E, so now A, B and C contest. Had the first choice left its rivals behind, D would
    // still be among them.
    tapRow(4);
    EXPECT_EQ(rivals(), (std::vector<std::string>{"A", "B", "C"}));
    // Choosing a son, even twice, records no ancestor. That happens only when the check screen is
    // confirmed.
    EXPECT_TRUE(game()->GetAncestor().empty());
}

TEST_F(SuccessionTest, TheListComesBackWhereThePlayerLeftIt) {
    startGame();
    for (int i = 0; i < 20; ++i) son(21 + i, ("Son" + std::to_string(i)).c_str());
    openSucceed();
    drag(320, 300, 320, 700, 0.5f);
    stepFrames(1);
    // The position is read from the class, not from a screen object, so it can still be asked for
    // while the check screen is up.
    const float scrolled = Succeed::SavedListPosition();
    tapRow(3);
    ASSERT_NE(shown<SucceedCheck>(), nullptr);
    const float kept = Succeed::SavedListPosition();
    EXPECT_GT(kept, 300);
    // At least, not equal: the list may move on between the first reading and the tap that leaves
    // the screen.
    EXPECT_GE(kept, scrolled);
    tapBack();
    ASSERT_NE(shown<Succeed>(), nullptr);
    // The rows hang in the container that scrolls, so its y is the list position of the rebuilt
    // screen.
    EXPECT_FLOAT_EQ(allShown<HumanListPanel>().front()->getParent()->getPositionY(), kept);
}

TEST_F(SuccessionTest, HandoverToAnOnlySonRecordsTheOldHeadAndGoesHome) {
    Human* head = startGame();
    head->SetAge(52);
    // On top of the 1000 a new game starts with, this gives the 12345 expected in the old head's
    // record and in the save.
    game()->AddPlayerGold(11345);
    game()->Clear();
    game()->Clear();
    game()->SetArchievement(0, 2);  // the idol project, twice
    game()->SetArchievement(3, 4);  // the ginseng level stays the family's
    addMember(Human::TYPE_WIFE, 45);
    addMember(Human::TYPE_WIFE, 40)->Leave();
    addMember(Human::TYPE_DAUGHTER, 17);
    Human* ben = son(24, "Ben");
    ben->SetAttr(Human::ATTR_INT, 77);
    addMember(Human::TYPE_MAID, 30);

    handOverTo(ben);
    ASSERT_NE(shown<SucceedEnd>(), nullptr);
    ASSERT_EQ(game()->GetAncestor().size(), 1u);
    Ancestor* tom = game()->GetAncestor().front();
    EXPECT_EQ(tom->GetFirstName(), "Tom");
    EXPECT_EQ(tom->GetAge(), 52);
    EXPECT_EQ(tom->GetType(), Human::TYPE_HEAD);
    EXPECT_EQ(tom->GetGeneration(), 0);
    EXPECT_EQ(tom->GetGold(), 12345);
    EXPECT_EQ(tom->GetClear(), 2);
    EXPECT_EQ(tom->GetWife(), 2);  // at home or not
    EXPECT_EQ(tom->GetSon(), 1);
    EXPECT_EQ(tom->GetDaughter(), 1);
    // The record keeps only yes or no for each achievement: the counts 2 and 4 set above both come
    // back as true, and every other index as false.
    for (int i = 0; i < Ancestor::ACHIEVEMENT_COUNT; ++i)
        EXPECT_EQ(tom->GetAchievement(i), i == 0 || i == 3) << i;

    Human* me = game()->GetMe();
    // The wives, the daughter and the maid are gone from the family, and the new head is its only
    // member.
    ASSERT_EQ(game()->GetFamily().size(), 1u);
    EXPECT_NE(me, ben);  // a copy of the son heads the family
    EXPECT_EQ(me->GetFirstName(), "Ben");
    EXPECT_EQ(me->GetType(), Human::TYPE_HEAD);
    EXPECT_EQ(me->GetAttr(Human::ATTR_INT), 77);
    EXPECT_EQ(game()->GetGeneration(), 1);
    EXPECT_EQ(game()->GetClear(), 0);
    EXPECT_TRUE(game()->GetBrother().empty());
    EXPECT_TRUE(shownHasText("Ben Kim now heads the family!"));

    tapNext();
    settle();
    EXPECT_EQ(requested(), (std::vector<int>{SceneManager::SCENE_MAIN_MENU}));

    // The save keeps the former head with his totals, and the new generation.
    game()->ForceSave();
    Json::Value saved;
    ASSERT_TRUE(Json::Reader().parse(readFile(slotPath(0)), saved));
    const Json::Value* ancestor = nullptr;
    // The save is an array of records told apart by DATA_ID. The loop variable must stay a
    // reference: the pointer kept here points into saved and is used after the loop.
    for (const Json::Value& record : saved) {
        if (record["DATA_ID"] == "ANCESTOR") ancestor = &record;
        if (record["DATA_ID"] == "PLAYER") {
            EXPECT_EQ(record["GENERATION"].asInt(), 1);
        }
    }
    ASSERT_NE(ancestor, nullptr);
    EXPECT_EQ((*ancestor)["FIRST_NAME"].asString(), "Tom");
    EXPECT_EQ((*ancestor)["AGE"].asInt(), 52);
    EXPECT_EQ((*ancestor)["GENERATION"].asInt(), 0);
    EXPECT_EQ((*ancestor)["GOLD"].asInt(), 12345);
    EXPECT_EQ((*ancestor)["CLEAR"].asInt(), 2);
    EXPECT_EQ((*ancestor)["WIFE"].asInt(), 2);
    EXPECT_EQ((*ancestor)["SON"].asInt(), 1);
    EXPECT_EQ((*ancestor)["DAUGHTER"].asInt(), 1);
    // The size has to be checked first, because JsonCpp reads a missing element of a const array
    // as null, which converts to false. The check on index 1 would pass on a list that is too
    // short.
    ASSERT_EQ((*ancestor)["ACHIEVEMENT"].size(), 9u);
    EXPECT_TRUE((*ancestor)["ACHIEVEMENT"][0].asBool());
    EXPECT_FALSE((*ancestor)["ACHIEVEMENT"][1].asBool());
}

// The check screen's explanation is a promise: each thing it names is kept
// or ends as it says.
TEST_F(SuccessionTest, TheCheckSaysWhatTheHandoverKeepsAndWhatItEnds) {
    startGame();
    Human* ben = son(30, "Ben");
    // At 25 Carl is old enough to be a rival, so he is the one person besides the heir whom the
    // handover does not simply send away.
    Human* carl = son(25, "Carl");
    addMember(Human::TYPE_WIFE, 50);
    addMember(Human::TYPE_MAID, 30);
    auto* girlfriend = new Human(nullptr, Human::TYPE_WIFE);
    game()->AddGirlfriend(girlfriend);
    // Adding the difference sets the gold to exactly 50000, whatever the game started with.
    game()->AddPlayerGold(50000 - game()->GetPlayerGold());
    game()->IncreaseHomeLevel();
    game()->IncreaseCarLevel();
    game()->SetArtCount(2);
    game()->SetSpermPower(4);

    openSucceed();
    // Selects the son directly instead of tapping his row. The scene change needs a frame before
    // the check screen can be found.
    shown<Succeed>()->SelectItem(ben);
    stepFrames(1);
    ASSERT_NE(shown<SucceedCheck>(), nullptr);
    EXPECT_TRUE(shownHasText(text("SUCCEED_EXPLAIN")));
    tapNext();
    ASSERT_NE(shown<SucceedEnd>(), nullptr);

    EXPECT_EQ(game()->GetFamily().size(), 1u) << "wives, children and staff leave";
    EXPECT_TRUE(game()->GetGirlfriend().empty());
    // The pointers are compared: the brother waits as the same object, while the heir is replaced
    // by a copy.
    EXPECT_EQ(game()->GetBrother(), std::vector<Human*>{carl}) << "a grown brother stays to contest";
    EXPECT_EQ(game()->GetPlayerGold(), 50000);
    EXPECT_EQ(game()->GetHomeLevel(), 1);
    EXPECT_EQ(game()->GetCarLevel(), 1);
    EXPECT_EQ(game()->GetArtCount(), 2);
    EXPECT_EQ(game()->GetSpermPower(), 1) << "upgrades start anew";
    EXPECT_EQ(game()->GetAncestor().size(), 1u) << "the old head joins the family tree";
}

TEST_F(SuccessionTest, TheOldHeadIsRecordedOnce) {
    startGame();
    Human* ben = son(24, "Ben");
    openSucceed();
    shown<Succeed>()->SelectItem(ben);
    stepFrames(1);
    SucceedCheck* check = shown<SucceedCheck>();
    ASSERT_NE(check, nullptr);
    // Two NEXTs before the end screen is up.
    check->doNotification("OK");
    // No frame runs between the two calls, so both reach the same check screen. If the second
    // handed over again, there would be two ancestors and generation 2.
    check->doNotification("OK");
    stepFrames(1);
    EXPECT_NE(shown<SucceedEnd>(), nullptr);
    EXPECT_EQ(game()->GetAncestor().size(), 1u);
    EXPECT_EQ(game()->GetGeneration(), 1);

    // The check screen asked again for the son who has taken over is not built.
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_SUCCEED_CHECK, ben, SceneManager::REPLACE_NONE,
                                           0);
    stepFrames(1);
    EXPECT_EQ(shown<SucceedCheck>(), nullptr);
    EXPECT_EQ(game()->GetAncestor().size(), 1u);
}

TEST_F(SuccessionTest, ThreeRivalsAreTriedOneByOneAndLeaveTheFamily) {
    startGame();
    // The trial scene is replaced by a stub that only notes the request. The test supplies each
    // verdict itself through endTrial.
    stubScene(SceneManager::SCENE_TRIAL);
    Human* heir = son(30, "Heir");
    // A braced list is evaluated from left to right, so B, C and D join the family in this order,
    // and they are tried in it.
    std::vector<Human*> brothers = {son(28, "B"), son(26, "C"), son(24, "D")};
    son(22, "E");  // a fourth grown brother is no rival
    handOverTo(heir);
    ASSERT_NE(shown<SucceedEnd>(), nullptr);
    EXPECT_EQ(rivals(), (std::vector<std::string>{"B", "C", "D"}));
    // The rivals have already left the family here and wait in the brother list, which the loop
    // below empties one by one.
    EXPECT_EQ(game()->GetFamily().size(), 1u);

    for (size_t i = 0; i < brothers.size(); ++i) {
        SCOPED_TRACE(i);
        Human* brother = brothers[i];
        // On the first pass this leaves the end screen, on later passes the result of the trial
        // before.
        tapNext();
        SucceedTrial* charge = shown<SucceedTrial>();
        ASSERT_NE(charge, nullptr);
        EXPECT_TRUE(
            shownHasText(brother->GetFirstName() + " Kim disputes the succession\nand takes you to court!"));
        charge->doNotification("Back");  // no way round the trial
        tapBack();
        backKey();
        stepFrames(1);
        // The same pointer shows that the charge screen stayed, and was not closed and built anew.
        EXPECT_EQ(shown<SucceedTrial>(), charge);

        // Cleared so that the count below covers only the request made by the next tap.
        stubbed().clear();
        tapNext();
        ASSERT_EQ(stubbed().size(), 1u);
        EXPECT_EQ(stubbed()[0].scene, SceneManager::SCENE_TRIAL);
        EXPECT_EQ(stubbed()[0].first, brother);
        EXPECT_EQ(SceneManager::getInstance()->GetIntArg(1), SucceedTrial::kTrialKind);

        endTrial(brother, "outcome " + std::to_string(i));
        ASSERT_NE(shown<SucceedTrialResult>(), nullptr);
        EXPECT_TRUE(shownHasText("outcome " + std::to_string(i)));
        EXPECT_TRUE(dismissed(brother));
        // With three brothers, 2 still wait after the first trial, then 1, then 0. The last result
        // therefore leads to the main screen and not to another charge.
        EXPECT_EQ(game()->GetBrother().size(), brothers.size() - i - 1);
    }
    stubbed().clear();
    tapNext();
    settle();
    EXPECT_EQ(requested(), (std::vector<int>{SceneManager::SCENE_MAIN_MENU}));
    EXPECT_EQ(game()->GetDismissed().size(), 3u);
}

TEST_F(SuccessionTest, TheRivalsFaceTheCourtsOwnTrialAndALossCostsTheStake) {
    startGame();
    Human* heir = son(30, "Heir");
    heir->SetAttr(Human::ATTR_INT, 40);
    heir->SetAttr(Human::ATTR_CON, 40);
    // A brilliant brother the heir cannot beat, then two he beats easily.
    Human* strong = son(28, "Strong");
    strong->SetAttr(Human::ATTR_INT, 900);
    strong->SetAttr(Human::ATTR_CON, 900);
    std::vector<Human*> brothers = {strong, son(26, "Weak"), son(24, "Weaker")};
    for (Human* weak : {brothers[1], brothers[2]}) {
        weak->SetAttr(Human::ATTR_INT, 0);
        weak->SetAttr(Human::ATTR_CON, 0);
        weak->SetHabit(Human::HABIT_GAMBLE);
    }
    handOverTo(heir);
    ASSERT_NE(shown<SucceedEnd>(), nullptr);
    // Seeded after the handover, so that random numbers drawn while setting up do not shift the
    // ones the trials get.
    srand48(3);

    const bool expectWon[] = {false, true, true};
    for (size_t i = 0; i < brothers.size(); ++i) {
        SCOPED_TRACE(brothers[i]->GetFirstName());
        tapNext();  // the end screen or the last result: on to the charge
        ASSERT_NE(shown<SucceedTrial>(), nullptr);
        tapNext();
        ASSERT_NE(shown<Trial>(), nullptr);
        tapBack();  // a succession case has no way back
        ASSERT_NE(shown<Trial>(), nullptr);
        const int gold = game()->GetPlayerGold();
        tapNext();
        stepSeconds(5.5f);  // the verdict is drawn, shown and handed over
        ASSERT_NE(shown<SucceedTrialResult>(), nullptr);
        // The brother leaves whether he wins or loses; the verdict decides only about the money.
        EXPECT_TRUE(dismissed(brothers[i]));
        EXPECT_EQ(game()->GetPlayerGold() == gold, expectWon[i])
            << "gold " << gold << " -> " << game()->GetPlayerGold();
        // After a loss the same sentence is followed by a line about the money in one text, so the
        // sentence alone is found only after a win.
        EXPECT_EQ(shownHasText(brothers[i]->GetNameIs() + " " + text("OUT_HOME")), expectWon[i]);
    }
    // The loop only sees that a loss changes the gold. Ending below the starting 1000 shows that
    // the stake was taken and not paid out.
    EXPECT_LT(game()->GetPlayerGold(), 1000);
    tapNext();
    settle();
    EXPECT_EQ(requested(), (std::vector<int>{SceneManager::SCENE_MAIN_MENU}));
    EXPECT_EQ(game()->GetFamily().size(), 1u);
    EXPECT_TRUE(game()->GetBrother().empty());
}

TEST_F(SuccessionTest, ARivalWhoIsGoneIsSkippedAndNobodyLeavesTwice) {
    startGame();
    stubScene(SceneManager::SCENE_TRIAL);
    Human* heir = son(30, "Heir");
    Human* b = son(28, "B");
    Human* c = son(26, "C");
    Human* d = son(24, "D");
    openSucceed();
    shown<Succeed>()->SelectItem(heir);
    stepFrames(1);
    ASSERT_EQ(rivals(), (std::vector<std::string>{"B", "C", "D"}));
    // Before the handover one brother moves out and another leaves the family.
    c->Leave();
    game()->EraseFamily(d);
    tapNext();
    // The rivals are checked again at the handover: C no longer lives at home and D is no longer
    // in the family, so only B is left.
    EXPECT_EQ(rivals(), (std::vector<std::string>{"B"}));
    // Erasing D from the family did not release him. The test does so itself, after the last check
    // that could still meet him in a list.
    d->release();

    tapNext();
    ASSERT_NE(shown<SucceedTrial>(), nullptr);
    endTrial(b, "done");
    EXPECT_TRUE(game()->GetBrother().empty());
    // The trial's result arriving twice dismisses him once.
    endTrial(b, "done");
    ASSERT_NE(shown<SucceedTrialResult>(), nullptr);
    EXPECT_EQ(game()->GetDismissed().size(), 1u);
    // A result for someone who was never a rival changes nothing.
    endTrial(game()->GetMe(), "stray");
    ASSERT_NE(shown<SucceedTrialResult>(), nullptr);
    // The one member is the head himself, so the stray result did not dismiss him.
    EXPECT_EQ(game()->GetFamily().size(), 1u);
    EXPECT_EQ(game()->GetDismissed().size(), 1u);
    stubbed().clear();
    tapNext();
    settle();
    // With B tried and the other two skipped, no charge is left and NEXT goes straight to the main
    // screen.
    EXPECT_EQ(requested(), (std::vector<int>{SceneManager::SCENE_MAIN_MENU}));
    // A charge screen for someone not waiting for a trial is not built.
    EXPECT_EQ(SucceedTrial::create(b), nullptr);
}

}  // namespace
