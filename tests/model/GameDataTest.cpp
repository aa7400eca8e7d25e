// The running game: the head's values, the lists, the counts, happiness,
// a new game and the succession.
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/NotificationCenter.h"
#include "model/Ancestor.h"
#include "model/Employee.h"
#include "model/Item.h"
#include "model/Job.h"
#include "tests/model/SmallTables.h"

namespace modeltest {
namespace {

using GameDataTest = SmallTablesFixture;

TEST_F(GameDataTest, GoldIsCappedAboveButNotBelow) {
    NewGameWithHead();
    struct Case {
        int start, add, result;
    };
    // The sums are chosen to pass the limits: 1999999800 + 500 would be 2000000300 and stops at
    // the cap, while 4000000000 and -4000000000 do not fit an int at all. Debt is allowed, so 100
    // - 300 stays -200. Keep the INT_MIN row last, because the next round would begin by negating
    // that value, which has no int counterpart.
    const Case cases[] = {
        {1999999800, 500, 2000000000},
        {100, -300, -200},
        {2000000000, 2000000000, 2000000000},
        {-2000000000, -2000000000, INT_MIN},  // no wrap-around
    };
    for (const Case& c : cases) {
        // Gold has no setter in use here, so it is brought to zero and then to the start value by
        // adding. The assertion proves the start was reached before the case itself runs.
        game()->AddPlayerGold(-game()->GetPlayerGold());
        game()->AddPlayerGold(c.start);
        ASSERT_EQ(c.start, game()->GetPlayerGold());
        game()->AddPlayerGold(c.add);
        EXPECT_EQ(c.result, game()->GetPlayerGold()) << c.start << " + " << c.add;
    }
}

TEST_F(GameDataTest, ChangesRedrawTheStatusBar) {
    NewGameWithHead();
    int redraws = 0;
    auto& centre = engine::NotificationCenter::instance();
    // The callback counts into a local variable by reference, so the observer has to be removed
    // before the test returns.
    centre.addObserver(this, "STATUS_CHANGE", [&](const std::string& object) {
        EXPECT_EQ("Refresh", object);
        ++redraws;
    });
    game()->AddPlayerGold(1);
    game()->AddPlayerAP(1);
    game()->AddPlayerHealth(1);
    game()->UpgradeSpermPower();  // marks the game, but no redraw
    centre.removeObserver(this, "STATUS_CHANGE");
    // One redraw for each of the three value changes: gold, action points and health.
    EXPECT_EQ(3, redraws);
}

TEST_F(GameDataTest, HealthAndItsMaximum) {
    Human* head = NewGameWithHead();
    game()->AddPlayerHealth(-1000);
    EXPECT_EQ(0, game()->GetPlayerHealth());
    // The maximum falls from 100 to 70 and then stops at 0. It is the head's life value, which is
    // why GetLife() shows the result.
    game()->AddPlayerHealthMax(-30);
    EXPECT_EQ(70, game()->GetPlayerHealthMax());
    game()->AddPlayerHealthMax(-500);
    EXPECT_EQ(0, head->GetLife());
    head->SetLife(80);
    // With this advantage recovery goes past the maximum, from a life of 80 to a health of 120.
    // With the other one it ends at 80 exactly, so recovery sets the health and does not add to
    // what is left.
    head->SetAdvantage(Human::ADVANTAGE_SEX);
    game()->RecoverPlayerHealth();
    EXPECT_EQ(120, game()->GetPlayerHealth());
    head->SetAdvantage(Human::ADVANTAGE_BANK);
    game()->RecoverPlayerHealth();
    EXPECT_EQ(80, game()->GetPlayerHealth());
}

TEST_F(GameDataTest, YearlyActionPoints) {
    Human* head = NewGameWithHead();
    struct Case {
        int advantage, habit, babyish, babyishAway, slaves, ap;
    };
    // Ten points is the base. The faithful advantage adds one, sloth takes one, a babyish member
    // at home takes one and a slave adds one. The fourth row gives 10 - 1 - 3 + 2 = 8, and the
    // last would give 10 - 1 - 14 = -5 and stops at 0.
    const Case cases[] = {
        {Human::ADVANTAGE_BANK, Human::HABIT_GAMBLE, 0, 0, 0, 10},
        {Human::ADVANTAGE_FAITHFUL, Human::HABIT_GAMBLE, 0, 0, 0, 11},
        {Human::ADVANTAGE_BANK, Human::HABIT_SLOTH, 3, 0, 0, 6},
        {Human::ADVANTAGE_BANK, Human::HABIT_SLOTH, 3, 2, 2, 8},   // away from home does not count
        {Human::ADVANTAGE_BANK, Human::HABIT_SLOTH, 14, 0, 0, 0},  // never negative
    };
    for (const Case& c : cases) {
        // The head stands first in the family, so taking from the back until one member is left
        // clears the previous case without touching him. Erasing does not release the person, so
        // that is done here.
        while (game()->GetFamily().size() > 1) {
            Human* last = game()->GetFamily().back();
            game()->EraseFamily(last);
            last->release();
        }
        head->SetAdvantage(c.advantage);
        head->SetHabit(c.habit);
        // The first babyish members are at home and the rest away, decided by the third argument
        // of AddMember.
        for (int i = 0; i < c.babyish + c.babyishAway; ++i)
            AddMember(Human::TYPE_SON, 10, i < c.babyish)->SetHabit(Human::HABIT_BABY);
        for (int i = 0; i < c.slaves; ++i) {
            Human* slave = new Human(Human::TYPE_SLAVE);
            slave->SetHabit(Human::HABIT_BABY);  // staff are never counted as babyish
            game()->AddFamily(slave);
        }
        game()->RecoverPlayerAP();
        EXPECT_EQ(c.ap, game()->GetPlayerAP()) << c.babyish << " " << c.slaves;
    }
}

TEST_F(GameDataTest, Happiness) {
    NewGameWithHead();
    EXPECT_EQ(50, game()->GetHappy());
    AddMember(Human::TYPE_WIFE, 30);
    AddMember(Human::TYPE_WIFE, 30);
    AddMember(Human::TYPE_SON, 30, false);
    game()->AddFamily(new Human(Human::TYPE_MAID));
    // The base of 50, plus 5 from the maid, minus 2 from the family.
    EXPECT_EQ(53, game()->GetHappy());
    EXPECT_EQ(5, game()->GetHappyFromMaid());
    EXPECT_EQ(-2, game()->GetHappyFromFamily());

    struct Case {
        int gold, homeLevel, happy;
    };
    // Starting from 53, each full 100 of debt costs one point: -250 costs two and -99 costs
    // nothing. Home level 1 adds 30. The result is held between 0 and 100, so 53 + 60 shows as 100
    // and a huge debt as 0.
    const Case cases[] = {
        {-250, 0, 51}, {-99, 0, 53}, {-100000, 0, 0}, {0, 2, 100},  // home 2 is worth 60
        {0, 1, 83},
    };
    for (const Case& c : cases) {
        // Adding the difference sets the gold to the exact value, whatever the previous case left.
        game()->AddPlayerGold(c.gold - game()->GetPlayerGold());
        while (game()->GetHomeLevel() < c.homeLevel) game()->IncreaseHomeLevel();
        while (game()->GetHomeLevel() > c.homeLevel) game()->DecreaseHomeLevel();
        EXPECT_EQ(c.happy, game()->GetHappy()) << c.gold << " " << c.homeLevel;
    }
}

// The flag passed to the wife, son, daughter and child counts limits them to members at home when
// true.
TEST_F(GameDataTest, CountsOverTheFamily) {
    NewGameWithHead();
    AddMember(Human::TYPE_WIFE, 30);
    AddMember(Human::TYPE_WIFE, 30, false);
    Human* son = AddMember(Human::TYPE_SON, 24, false);
    son->Marry();
    AddMember(Human::TYPE_SON, 19);
    AddMember(Human::TYPE_DAUGHTER, 20);
    game()->AddFamily(new Human(Human::TYPE_LAWYER));
    game()->AddFamily(new Human(Human::TYPE_SLAVE));
    EXPECT_EQ(2, game()->GetWifeNumber(false));
    EXPECT_EQ(1, game()->GetWifeNumber(true));
    EXPECT_EQ(2, game()->GetSonNumber(false));
    EXPECT_EQ(1, game()->GetSonNumber(true));
    EXPECT_EQ(1, game()->GetDaughterNumber(true));
    EXPECT_EQ(3, game()->GetChildNumber(false));
    EXPECT_EQ(2, game()->GetChildNumber(true));
    // The son of 24 and the daughter of 20 are adults, the son of 19 is not. Being away from home
    // makes no difference here.
    EXPECT_EQ(2, game()->GetChildAdultNumber());
    // A married child counts as one in-law, although no such person was added to the family list.
    EXPECT_EQ(1, game()->GetChildInLawNumber());
    EXPECT_EQ(2, game()->GetEmployeeCount());
    EXPECT_EQ(1, game()->GetLawyerCount());
    // The head, one wife, the younger son and the daughter are at home, and the two employees
    // count as well: 4 + 2 = 6.
    EXPECT_EQ(6, game()->GetHumanInHome());
    EXPECT_EQ(1, game()->FindJobCountInFamily("JOB_SLAVE"));
    // The slave is a family member in the list but not a child, so the child search passes over
    // him.
    EXPECT_FALSE(game()->FindJobInChild("JOB_SLAVE"));
}

TEST_F(GameDataTest, JobSearches) {
    NewGameWithHead();
    AddMember(Human::TYPE_SON, 30)->SetJob(std::string("JOB_POWER"));
    AddMember(Human::TYPE_DAUGHTER, 30)->SetJob(std::string("JOB_POWER"));
    Human* wife = AddMember(Human::TYPE_WIFE, 30);
    wife->SetJob(std::string("JOB_BOOK"));
    EXPECT_EQ(2, game()->FindJobCountInChild("JOB_POWER"));
    EXPECT_TRUE(game()->FindJobInFamily("JOB_BOOK"));
    EXPECT_FALSE(game()->FindJobInChild("JOB_BOOK"));
    // The overload for a list of jobs succeeds if a member holds one of them, so an empty list
    // finds nobody.
    EXPECT_TRUE(game()->FindJobInFamily(std::vector<Job*>{game()->FindJob("JOB_BOOK", false)}));
    EXPECT_FALSE(game()->FindJobInFamily(std::vector<Job*>{game()->FindJob("JOB_DOCTOR", false)}));
    EXPECT_FALSE(game()->FindJobInFamily(std::vector<Job*>{}));
    // An unknown identifier counts the holders of "JOB_NONE": the head.
    EXPECT_EQ(1, game()->FindJobCountInFamily("JOB_GONE"));
}

TEST_F(GameDataTest, TotalIncomeCountsMembersAwayByTheirExtraIncome) {
    Human* head = NewGameWithHead();
    head->SetJob(std::string("JOB_POWER"));
    // The attributes are set to zero so that the expected income does not depend on the head's
    // abilities.
    for (int i = 0; i < 4; ++i) head->SetAttr(i, 0);
    head->SetExpenditure(100);
    Human* away = AddMember(Human::TYPE_SON, 30, false);
    away->SetIncome(700);
    away->SetExpenditure(5000);
    // head: 1000 - (100 + 300); the son: 700
    EXPECT_EQ(1300, game()->GetTotalIncome());
}

TEST_F(GameDataTest, ListsAndTheChangeMark) {
    NewGameWithHead();
    game()->ForceSave();
    ASSERT_FALSE(game()->IsSaveChanged());
    // Owned keeps the test's own reference, so this person stays valid through being added and
    // erased, and is still usable in the last check.
    Owned<Human> stranger(new Human());
    game()->EraseFamily(stranger.get());
    game()->EraseGirlfriend(stranger.get());
    EXPECT_FALSE(game()->IsSaveChanged());
    // The brothers are a working list for the succession: adding, erasing and clearing them leaves
    // the mark alone, unlike erasing a family member.
    game()->AddBrother(stranger.get());
    game()->EraseBrother(stranger.get());
    game()->ClearBrother();
    EXPECT_FALSE(game()->IsSaveChanged());
    Human* wife = AddMember(Human::TYPE_WIFE, 30);
    // Saving again clears the mark, so the one seen next can come from the erasure alone.
    game()->ForceSave();
    game()->EraseFamily(wife);
    EXPECT_TRUE(game()->IsSaveChanged());
    wife->release();
    EXPECT_FALSE(game()->IsTogether(stranger.get()));
}

// The year end's removal of everyone who left: one entry per list that held
// them, the others keeping their order, and no change mark when nobody was listed.
TEST_F(GameDataTest, ErasingManyPersonsAtOnce) {
    Human* head = NewGameWithHead();
    Human* a = AddMember(Human::TYPE_SON, 20);
    Human* b = AddMember(Human::TYPE_SON, 21);
    Human* c = AddMember(Human::TYPE_DAUGHTER, 22);
    Owned<Human> g1(new Human()), g2(new Human()), stranger(new Human());
    game()->AddGirlfriend(g1.get());
    game()->AddGirlfriend(g2.get());
    game()->AddGirlfriend(b);  // in both lists
    game()->ForceSave();

    EXPECT_TRUE(game()->ErasePersons({stranger.get()}).empty());
    EXPECT_FALSE(game()->IsSaveChanged());
    // The stranger is in no list and b is named twice. The result still has b twice because two
    // lists held him, not because of the repeated argument.
    const std::vector<Human*> erased = game()->ErasePersons({b, g1.get(), stranger.get(), b});
    EXPECT_EQ(erased, (std::vector<Human*>{b, g1.get(), b}));
    EXPECT_EQ(game()->GetFamily(), (std::vector<Human*>{head, a, c}));
    EXPECT_EQ(game()->GetGirlfriend(), (std::vector<Human*>{g2.get()}));
    EXPECT_TRUE(game()->IsSaveChanged());
    // The game no longer lists b, so the reference it was given is released here, once, although
    // he had been in two lists.
    b->release();
    // Owned will release g2 when the test ends, so she must leave the game's list first or the
    // game would be left with a dead pointer.
    game()->EraseGirlfriend(g2.get());
}

TEST_F(GameDataTest, RandomFamilyMemberIsNeverTheHead) {
    Human* head = NewGameWithHead();
    // With the head alone there is nobody to draw, and callers get a null pointer.
    EXPECT_EQ(nullptr, game()->GetRandomFamily());
    AddMember(Human::TYPE_WIFE, 30);
    AddMember(Human::TYPE_SON, 3);
    // The draw is random, so it is repeated: a head who took part among three would almost surely
    // turn up within 50 tries.
    for (int i = 0; i < 50; ++i) {
        Human* h = game()->GetRandomFamily();
        ASSERT_NE(nullptr, h);
        EXPECT_NE(head, h);
    }
}

TEST_F(GameDataTest, BornChildJoinsTheFamily) {
    Human* head = NewGameWithHead();
    Human* wife = AddMember(Human::TYPE_WIFE, 30);
    Human* child = game()->BornChild(wife);
    // The child is appended to the end of the family, carries the head's last name and lives at
    // home from the start.
    EXPECT_EQ(child, game()->GetFamily().back());
    EXPECT_EQ(head->GetLastName(), child->GetLastName());
    EXPECT_TRUE(game()->IsTogether(child));
}

TEST_F(GameDataTest, NewGameResetsTheFamilyState) {
    Human* head = NewGameWithHead();
    game()->AddPlayerGold(5000);
    game()->IncreaseHomeLevel();
    game()->TutorialOK(3);
    game()->SetArchievement(8, 4);
    game()->Clear();
    game()->AddFan(5);
    game()->UpgradeSpermShield();
    // Advantage and habit change the yearly values, so they are fixed to a pair that leaves action
    // points at the plain 10.
    head->SetAdvantage(Human::ADVANTAGE_BANK);
    head->SetHabit(Human::HABIT_GAMBLE);
    game()->NewGame();
    EXPECT_EQ(1000, game()->GetPlayerGold());
    EXPECT_EQ(100, game()->GetPlayerHealth());
    EXPECT_EQ(10, game()->GetPlayerAP());
    EXPECT_EQ(0, game()->GetHomeLevel());
    EXPECT_FALSE(game()->IsTutorialOK(3));
    EXPECT_EQ(0, game()->GetArchievement(8));
    EXPECT_EQ(0, game()->GetClear());
    EXPECT_EQ(0, game()->GetFan());
    // The shield goes back to 1, its lowest value for a new game, and not to 0 like the counters
    // around it.
    EXPECT_EQ(1, game()->GetSpermShield());
    EXPECT_EQ(5u, game()->GetMyItem().size());
    EXPECT_EQ(2u, game()->GetMyEmployee().size());
    EXPECT_TRUE(game()->IsSaveChanged());
}

TEST_F(GameDataTest, SuccessionStartsANewGeneration) {
    Human* head = NewGameWithHead();
    Human* heir = AddMember(Human::TYPE_SON, 24);
    heir->SetJob(std::string("JOB_BOOK"));  // not a settled job
    heir->SetLife(35);
    heir->SetAdvantage(Human::ADVANTAGE_BANK);
    heir->SetHabit(Human::HABIT_GAMBLE);
    Human* brother = AddMember(Human::TYPE_SON, 22);
    AddMember(Human::TYPE_WIFE, 40);
    game()->AddGirlfriend(new Human());
    // Every slot gets a different value that is not zero, so the check after the succession can
    // tell a kept one from a cleared or misplaced one.
    for (int i = 0; i < 9; ++i) game()->SetArchievement(i, i + 1);
    game()->Clear();
    game()->AddFan(4);
    game()->SetProjectDone(true);
    game()->IncreaseHomeLevel();
    game()->TutorialOK(1);
    game()->GetMyEmployee().pop_back();
    const int gold = game()->GetPlayerGold();
    // The brother is now in two lists. The succession empties the family, and being listed here is
    // what keeps him.
    game()->AddBrother(brother);

    // The record of the old head is made before Succeed(), since the counts of wives and children
    // come from the family that call replaces.
    Ancestor* old =
        new Ancestor(game()->GetGeneration(), gold, game()->GetClear(), game()->GetWifeNumber(false),
                     game()->GetSonNumber(false), game()->GetDaughterNumber(false));
    old->Copy(head);
    game()->AddAncestor(old);
    game()->Succeed(heir);

    ASSERT_EQ(1u, game()->GetFamily().size());
    Human* now = game()->GetMe();
    // The heir is not promoted in place: a new person becomes head, with the heir's age but a full
    // life of 100 instead of 35.
    EXPECT_NE(heir, now);
    EXPECT_EQ(Human::TYPE_HEAD, now->GetType());
    EXPECT_TRUE(now->GetSex());
    EXPECT_EQ(100, now->GetLife());
    EXPECT_EQ(24, now->GetAge());
    EXPECT_STREQ("JOB_NONE", now->GetJob()->GetID());
    EXPECT_EQ(100, game()->GetPlayerHealth());
    EXPECT_EQ(10, game()->GetPlayerAP());
    EXPECT_TRUE(game()->GetGirlfriend().empty());
    EXPECT_EQ(1u, game()->GetBrother().size());
    EXPECT_EQ(1, game()->GetGeneration());
    // Slot 3 alone keeps its value, which is 3 + 1 = 4; the other eight are cleared.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(i == 3 ? 4 : 0, game()->GetArchievement(i)) << i;
    EXPECT_EQ(0, game()->GetClear());
    EXPECT_EQ(0, game()->GetFan());
    EXPECT_FALSE(game()->IsProjectDone());
    // Gold, home level and finished tutorials belong to the family and pass on, while clears, fans
    // and the project belonged to the old head's time.
    EXPECT_EQ(gold, game()->GetPlayerGold());
    EXPECT_EQ(1, game()->GetHomeLevel());
    EXPECT_TRUE(game()->IsTutorialOK(1));
    EXPECT_EQ(5u, game()->GetMyItem().size());
    EXPECT_TRUE(game()->GetMyEmployee().empty());
    EXPECT_EQ(1u, game()->GetAncestor().size());

    // The old family lives to the end of the frame; the brother goes on to
    // his trial and then to the dismissed persons.
    EXPECT_EQ(26, head->GetAge());
    // Draining plays the end of the frame. The old head and the heir must not be used after it;
    // the brother is read below to show that he outlived it.
    engine::AutoreleasePool::instance().drain();
    game()->EraseBrother(brother);
    game()->AddDismissed(brother);
    EXPECT_EQ(22, brother->GetAge());
    EXPECT_EQ(1u, game()->GetDismissed().size());
}

TEST_F(GameDataTest, SettledJobStaysWithTheHeir) {
    NewGameWithHead();
    Human* heir = AddMember(Human::TYPE_SON, 24);
    // Unlike the job in the succession test above, this one is settled, so the new head has it
    // instead of "JOB_NONE".
    heir->SetJob(std::string("JOB_POWER"));
    game()->Succeed(heir);
    EXPECT_STREQ("JOB_POWER", game()->GetMe()->GetJob()->GetID());
}

TEST_F(GameDataTest, PersonInTwoListsIsReleasedOnce) {
    // While a succession is being chosen the brothers are family members too;
    // the game can end right then (LeakSanitizer and AddressSanitizer watch).
    NewGameWithHead();
    Human* son = AddMember(Human::TYPE_SON, 24);
    game()->AddBrother(son);
    game()->AddDismissed(new Human());
    // The son is in the family and among the brothers, yet has one reference to give up. Deleting
    // the game must release him once, and also the dismissed person, whom no other list holds.
    GameState::getInstance()->DeleteGame();
    EXPECT_EQ(nullptr, game());
}

}  // namespace
}  // namespace modeltest
