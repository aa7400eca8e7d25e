// The two lists of women: girlfriends and staff to propose to (with the
// scroll position kept between visits), and the partners for the
// conception game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GameData.h"
#include "screens/courtship/FriendList.h"
#include "screens/courtship/WifeList.h"
#include "tests/screens/courtship/CourtshipFixture.h"
#include "ui/HumanListLayer.h"
#include "ui/HumanListPanel.h"
#include "ui/SceneManager.h"

namespace {

// The screens these lists lead to are stubbed, so a choice can be checked by the scene asked for
// and the person passed as its first argument.
class PartnerListsTest : public CourtshipFixture {
protected:
    void SetUp() override {
        CourtshipFixture::SetUp();
        // The offset is static and outlives both screen and test, so it starts at 0 here.
        FriendList::SetKeptOffset(0);
        head = startGame();
        // The habit is fixed because HABIT_BETRAY changes who is offered in the wife list. Tests
        // that need a betrayer set it themselves.
        head->SetHabit(Human::HABIT_SLOTH);
        for (int id :
             {SceneManager::SCENE_MAIN_MENU, SceneManager::SCENE_PROPOSE, SceneManager::SCENE_TUTORIAL,
              SceneManager::SCENE_FERTILIZATION, SceneManager::SCENE_SPERM_UPGRADE})
            stubScene(id);
    }
    void TearDown() override {
        CourtshipFixture::TearDown();
        // Reset after the base class has torn down, because leaving the girlfriend list stores its
        // position again.
        FriendList::SetKeptOffset(0);
    }
    // The persons in the order their panels are found, so a comparison covers the sorting as well
    // as who is listed.
    std::vector<Human*> rows() {
        std::vector<Human*> persons;
        for (HumanListPanel* panel : allShown<HumanListPanel>()) persons.push_back(panel->GetHuman());
        return persons;
    }
    Human* head = nullptr;
};

// The family is filled before the girlfriends, yet the girlfriends are expected first. That shows
// the two groups are joined in a set order and not by time of arrival, and that wife and son are
// left out.
TEST_F(PartnerListsTest, TheGirlfriendListShowsGirlfriendsThenStaffAndOpensTheProposal) {
    Human* wife = addMember(Human::TYPE_WIFE, 30);
    Human* maid = addMember(Human::TYPE_MAID, 22);
    addMember(Human::TYPE_SON, 4);
    Human* slave = addMember(Human::TYPE_SLAVE, 19);
    Human* first = addGirlfriend(24, "Mina");
    Human* second = addGirlfriend(27, "Yuna");
    (void)wife;
    goTo(SceneManager::SCENE_FRIEND_LIST);
    ASSERT_NE(shown<FriendList>(), nullptr);
    EXPECT_EQ(rows(), (std::vector<Human*>{first, second, maid, slave}));
    EXPECT_FALSE(hasLabel(text("NO_FRIEND")));

    // The list begins at y = 860 with rows 70 high: the first centre is at 825 and the second at
    // 755.
    tap(320, 860 - 35 - 70);  // the second row
    ASSERT_EQ(requests(SceneManager::SCENE_PROPOSE), 1);
    EXPECT_EQ(stubbed().back().first, second);
}

TEST_F(PartnerListsTest, WithNobodyToAskTheGirlfriendListSaysSo) {
    // A wife is in the family but is nobody to propose to, so the list counts as empty.
    addMember(Human::TYPE_WIFE, 30);
    goTo(SceneManager::SCENE_FRIEND_LIST);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(hasLabel(text("NO_FRIEND")));
    tapMenu(0);
    settle();
    EXPECT_EQ(requests(SceneManager::SCENE_MAIN_MENU), 1);
}

TEST_F(PartnerListsTest, TheGirlfriendListComesBackAtTheSameScrollPosition) {
    for (int i = 0; i < 20; ++i) addGirlfriend(20 + i, "W" + std::to_string(i));
    goTo(SceneManager::SCENE_FRIEND_LIST);
    FriendList* screen = shown<FriendList>();
    ASSERT_NE(screen, nullptr);
    // The finger moves up by 300. The exact end position is not assumed, only that it is well past
    // 200, and it is read from the list for the comparisons below.
    drag(320, 300, 320, 600, 0.5f);
    const float scrolled = screen->GetList()->GetScrollNode()->getPositionY();
    ASSERT_GT(scrolled, 200);

    goTo(SceneManager::SCENE_MAIN_MENU);  // leaving stores the position
    stepFrames(1);
    // The offset is kept as a whole number. A position of 287.6, say, would be stored and restored
    // as 287.
    EXPECT_EQ(FriendList::GetKeptOffset(), static_cast<int>(scrolled));
    goTo(SceneManager::SCENE_FRIEND_LIST);
    ASSERT_NE(shown<FriendList>(), nullptr);
    EXPECT_EQ(shown<FriendList>()->GetList()->GetScrollNode()->getPositionY(), static_cast<int>(scrolled));

    // With fewer women the kept position is pulled back to the list's end.
    while (game()->GetGirlfriend().size() > 12) {
        // Taking a woman out of the list is followed by release(), which gives up the reference to
        // her. Working from the back leaves the first 12 in place.
        Human* gone = game()->GetGirlfriend().back();
        game()->EraseGirlfriend(gone);
        gone->release();
    }
    // The open list still has the position that suited 20 women. Leaving stores it, and opening
    // the list again has to pull it back to the last row of 12, which is the full height of the
    // rows less the visible part.
    goTo(SceneManager::SCENE_MAIN_MENU);
    goTo(SceneManager::SCENE_FRIEND_LIST);
    HumanListLayer* list = shown<FriendList>()->GetList();
    EXPECT_EQ(list->GetScrollNode()->getPositionY(),
              12 * HumanListLayer::kRowHeight - HumanListLayer::kViewHeight);
}

// One person and one head per case; listed tells whether that person is expected as the only
// partner or not at all.
struct PartnerCase {
    const char* what;
    Human::TYPE type;
    bool together;
    int pregnancy;
    int difficulty;
    bool betrayingHead;
    bool listed;
};

TEST_F(PartnerListsTest, TheWifeListOffersOnlyFreePartnersAtHome) {
    // The cases come close to each rule from both sides: difficulty 6 is still offered and 7 is
    // not, and staff count only for a betrayer and only at home. A daughter is left out even for a
    // betrayer.
    const PartnerCase cases[] = {
        {"a wife at home", Human::TYPE_WIFE, true, 0, 0, false, true},
        {"a wife living elsewhere", Human::TYPE_WIFE, false, 0, 0, false, false},
        {"a pregnant wife", Human::TYPE_WIFE, true, 1, 0, false, false},
        {"a wife of difficulty 6", Human::TYPE_WIFE, true, 0, 6, false, true},
        {"a wife of difficulty 7", Human::TYPE_WIFE, true, 0, 7, false, false},
        {"a slave, whatever the habit", Human::TYPE_SLAVE, true, 0, 0, false, true},
        {"a maid of a faithful head", Human::TYPE_MAID, true, 0, 0, false, false},
        {"a tutor of a faithful head", Human::TYPE_TUTOR, true, 0, 0, false, false},
        {"a lawyer of a betrayer", Human::TYPE_LAWYER, true, 0, 0, true, true},
        {"a maid of a betrayer, away", Human::TYPE_MAID, false, 0, 0, true, false},
        {"a daughter", Human::TYPE_DAUGHTER, true, 0, 0, true, false},
    };
    for (const PartnerCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameData* running = game();
        // The head is the first of the family and stays. Everybody behind him is removed, so the
        // previous case's partner cannot appear in this one.
        while (running->GetFamily().size() > 1) {
            Human* member = running->GetFamily().back();
            running->EraseFamily(member);
            member->release();
        }
        // Set in both directions each time, or a betrayer case would carry over into the next.
        head->SetHabit(c.betrayingHead ? Human::HABIT_BETRAY : Human::HABIT_SLOTH);
        Human* partner = addMember(c.type, 25);
        if (!c.together) partner->Leave();
        partner->SetPregnaancy(c.pregnancy);
        partner->SetDifficult(c.difficulty);
        // Partners() is asked directly, without opening the screen, since only the choice of
        // persons matters here.
        EXPECT_EQ(WifeList::Partners(running),
                  c.listed ? std::vector<Human*>{partner} : std::vector<Human*>{});
    }
}

TEST_F(PartnerListsTest, ABetrayerAlsoSeesHisGirlfriendsAfterTheFamily) {
    Human* girlfriend = addGirlfriend(22, "Mina");
    Human* pregnant = addGirlfriend(23, "Yuna");
    pregnant->SetPregnaancy(1);
    Human* wife = addMember(Human::TYPE_WIFE, 30);
    Human* maid = addMember(Human::TYPE_MAID, 22);
    // With a faithful head only the wife is offered, although maid and girlfriends are already
    // there.
    EXPECT_EQ(WifeList::Partners(game()), std::vector<Human*>{wife});

    head->SetHabit(Human::HABIT_BETRAY);
    goTo(SceneManager::SCENE_WIFE_LIST);
    ASSERT_NE(shown<WifeList>(), nullptr);
    // The girlfriends were added first but come after the family. The rule about living at home
    // does not keep the girlfriend out, while the pregnant one is still dropped.
    EXPECT_EQ(rows(), (std::vector<Human*>{wife, maid, girlfriend}));
}

TEST_F(PartnerListsTest, TheFirstChoiceOpensTheTutorialThenTheGameItself) {
    Human* wife = addMember(Human::TYPE_WIFE, 30);
    goTo(SceneManager::SCENE_WIFE_LIST);
    tap(320, 860 - 35);
    settle();
    ASSERT_EQ(requests(SceneManager::SCENE_TUTORIAL), 1);
    EXPECT_EQ(stubbed().back().first, wife);

    // After this call the same tap on the same row leads straight to the game, so the flag is read
    // when the choice is made.
    game()->TutorialOK(0);
    goTo(SceneManager::SCENE_WIFE_LIST);
    tap(320, 860 - 35);
    settle();
    ASSERT_EQ(requests(SceneManager::SCENE_FERTILIZATION), 1);
    EXPECT_EQ(stubbed().back().first, wife);
}

TEST_F(PartnerListsTest, WithNoPartnerTheWifeListSaysSoAndStillLeadsToTheUpgrades) {
    goTo(SceneManager::SCENE_WIFE_LIST);
    WifeList* screen = shown<WifeList>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(hasLabel(text("NO_SEX")));
    // Choosing nobody must be harmless. The sum further down proves that neither the tutorial nor
    // the game was asked for.
    screen->SelectItem(nullptr);
    // The upgrades do not depend on a partner, so slot 4 works with an empty list too.
    tapMenu(4);
    stepFrames(2);
    EXPECT_EQ(requests(SceneManager::SCENE_SPERM_UPGRADE), 1);
    EXPECT_EQ(requests(SceneManager::SCENE_TUTORIAL) + requests(SceneManager::SCENE_FERTILIZATION), 0);

    goTo(SceneManager::SCENE_WIFE_LIST);
    tapMenu(0);
    settle();
    EXPECT_EQ(requests(SceneManager::SCENE_MAIN_MENU), 1);
}

}  // namespace
