// The family list and a member's card: the filter, the pages and their
// wrap-around, and the card of each kind of person.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "screens/family/FamilyDetail.h"
#include "screens/family/FamilyList.h"
#include "tests/screens/family/CourtFixture.h"
#include "ui/HumanListPanel.h"
#include "ui/HumanPanel.h"
#include "ui/MenuLayer.h"
#include "ui/SceneManager.h"

namespace {

// Opens the family list and the members' cards by taps and compares the shown rows, page label and
// filter button with the family built by the test. The list's filter and page outlive the screen,
// so a test starts from a reset view and can then check what the next visit keeps. Rows hold just
// the current page, which is why tests that compare whole lists use small families.
constexpr float kBarY = 50;

class FamilyListTest : public CourtFixture {
protected:
    // The view is static and would otherwise carry over from the test before, changing the page or
    // filter the first open() shows.
    void SetUp() override {
        CourtFixture::SetUp();
        FamilyList::SetView(0, 0);  // a first visit
    }
    FamilyList* open() {
        goTo(SceneManager::SCENE_FAMILY_LIST);
        return shown<FamilyList>();
    }
    // The persons on the shown page only, not the whole filtered list.
    std::vector<Human*> rows() const {
        std::vector<Human*> persons;
        for (HumanListPanel* row : allShown<HumanListPanel>()) persons.push_back(row->GetHuman());
        return persons;
    }
    bool pagingShown(FamilyList* list) const { return list->GetPageLabel()->isVisible(); }
    std::string pageText(FamilyList* list) const { return list->GetPageLabel()->getString(); }
    void prev() { tap(320 - FamilyList::kArrowOffset, FamilyList::kArrowY), stepFrames(1); }
    void next() { tap(320 + FamilyList::kArrowOffset, FamilyList::kArrowY), stepFrames(1); }
    void filter() { tap(MenuLayer::SlotX(4), kBarY), stepFrames(2); }
    // Reads the first label of the button in slot 4, or gives an empty string if it has none, so a
    // missing caption fails the comparison and does not crash.
    std::string filterCaption() const {
        MenuLayer* bar = shown<FamilyList>()->GetMenuLayer();
        const std::vector<std::string> texts = labelTexts(bar->GetButton(4));
        return texts.empty() ? "" : texts.front();
    }
    // A family of n with the head: wives, then children, then staff.
    std::vector<Human*> family(int n) {
        std::vector<Human*> all{startCourt()};
        const Human::TYPE types[] = {Human::TYPE_WIFE, Human::TYPE_SON, Human::TYPE_DAUGHTER,
                                     Human::TYPE_MAID};
        // The roles go round by i % 4: member 1 is a son, 2 a daughter, 3 a maid, 4 a wife, then a
        // son again. The head counts towards n, so family(25) adds 24 members, six of each role.
        for (int i = 1; i < n; ++i) all.push_back(member(types[i % 4], "M" + std::to_string(i), 10 + i));
        return all;
    }
};

TEST_F(FamilyListTest, PagesOfTenWrapRound) {
    struct Case {
        int members;  // besides nobody: the head counts
        int pages;
        std::size_t firstRows;
    };
    // An empty list cannot be reached with a head; PageCount still gives one page.
    EXPECT_EQ(FamilyList::PageCount(0), 1);
    // Covers both sides of a full page: 10 members still fit on one, while the 11th opens a second
    // that holds a single row. With 21 the third page has one row.
    const Case cases[] = {{1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {21, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        // The round before left its page behind, so the view is reset to make this a first visit
        // again.
        FamilyList::SetView(0, 0);
        const std::vector<Human*> all = family(c.members);
        FamilyList* list = open();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetPageCount(), c.pages);
        EXPECT_EQ(pagingShown(list), c.pages > 1);
        // The first visit opens on the last page.
        EXPECT_EQ(rows().size(), c.firstRows);
        EXPECT_EQ(rows().back(), all.back());
        if (c.pages > 1) {
            EXPECT_EQ(pageText(list), std::to_string(c.pages) + "/" + std::to_string(c.pages));
        }
        GameState::getInstance()->DeleteGame();
    }

    const std::vector<Human*> all = family(11);
    FamilyList::SetView(0, 0);
    FamilyList* list = open();
    // The first visit opened on 2/2, so one step back reaches the full first page.
    prev();
    EXPECT_EQ(pageText(list), "1/2");
    EXPECT_EQ(rows(), std::vector<Human*>(all.begin(), all.begin() + 10));
    prev();  // before the first page: the last
    EXPECT_EQ(pageText(list), "2/2");
    next();  // after the last: the first
    EXPECT_EQ(pageText(list), "1/2");
    // The page is kept for the next visit.
    goTo(SceneManager::SCENE_MAIN_MENU);
    list = open();
    // A first visit would open on 2/2; showing 1/2 proves that the page was remembered.
    EXPECT_EQ(pageText(list), "1/2");
}

TEST_F(FamilyListTest, TheFilterGoesRoundItsFourListsNamingTheOneShownAndTheNext) {
    Human* head = startCourt();
    Human* wife = member(Human::TYPE_WIFE, "Ann");
    Human* wifeAway = member(Human::TYPE_WIFE, "Bea");
    wifeAway->Leave();
    Human* son = member(Human::TYPE_SON, "Cal", 5);
    Human* maid = member(Human::TYPE_MAID, "Eve");
    Human* slave = member(Human::TYPE_SLAVE, "Hal");
    Human* daughter = member(Human::TYPE_DAUGHTER, "Dee", 3);
    open();
    struct Step {
        std::vector<Human*> rows;
        const char* now;
        const char* caption;  // the button: the next filter
    };
    // Filtered rows keep the family's order, which is why the daughter comes after the staff under
    // everyone. A wife who has left home still counts as a wife here, unlike on the divorce list.
    // The fifth step is the first again and closes the circle.
    const Step steps[] = {
        {{head, wife, wifeAway, son, maid, slave, daughter}, "EVERYONE", "WIFE"},
        {{wife, wifeAway}, "WIFE", "CHILD"},
        {{son, daughter}, "CHILD", "EMPLOYEE"},
        {{maid, slave}, "EMPLOYEE", "EVERYONE"},
        {{head, wife, wifeAway, son, maid, slave, daughter}, "EVERYONE", "WIFE"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.caption);
        EXPECT_EQ(rows(), s.rows);
        EXPECT_EQ(filterCaption(), text(s.caption));
        std::string now = text("FILTER_NOW");
        now.replace(now.find("%1"), 2, text(s.now));
        ASSERT_NE(shown<FamilyList>(), nullptr);
        EXPECT_EQ(shown<FamilyList>()->GetFilterLabel()->getString(), now);
        filter();
    }
}

TEST_F(FamilyListTest, AFilterKeepsThePageWhileItExists) {
    const std::vector<Human*> all = family(25);  // 6 wives, 12 children, 6 staff
    FamilyList* list = open();
    EXPECT_EQ(pageText(list), "3/3");
    // Moves from 3/3 to 2/3, a page the six wives do not have but the whole family does.
    prev();
    filter();  // wives: one page, so page 2 wraps to 1
    EXPECT_FALSE(pagingShown(list));
    EXPECT_EQ(rows().size(), 6u);
    filter();  // children: two pages, the first kept
    EXPECT_EQ(pageText(list), "1/2");
    next();
    filter();  // staff: one page
    filter();  // everyone again: page 1
    // The page is not stored per filter: the staff's single page brought it down to 1, and neither
    // the 2/2 of the children nor the earlier 2/3 comes back.
    EXPECT_EQ(pageText(list), "1/3");
}

TEST_F(FamilyListTest, EachKindOfPersonOpensItsCard) {
    Human* head = startCourt();
    Human* wife = member(Human::TYPE_WIFE, "Ann");
    Human* son = member(Human::TYPE_SON, "Cal", 10);
    Human* tutor = member(Human::TYPE_TUTOR, "Fay");
    stubScene(SceneManager::SCENE_NAME_CHANGE);
    struct Case {
        Human* person;
        const char* block;  // a line only this kind's card has
        bool rename;
    };
    // Only the child's card offers a new name; on the others the name of slot 4 must be empty.
    const Case cases[] = {{head, "SON", false},
                          {wife, "HOPE_MONEY", false},
                          {son, "DREAM", true},
                          {tutor, "HOPE_MONEY", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.person->GetFirstName());
        open();
        const std::vector<Human*> listed = rows();
        ASSERT_EQ(listed.size(), 4u);
        tapRow(c.person);
        stepFrames(1);
        ASSERT_NE(shown<FamilyDetail>(), nullptr);
        HumanPanel* card = shown<HumanPanel>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetHuman(), c.person);
        bool hasBlock = false;
        // Looks for a label that begins with the text, since a value may follow it on the same
        // line.
        for (const std::string& t : labelTexts(card)) hasBlock |= t.find(text(c.block)) == 0;
        EXPECT_TRUE(hasBlock) << c.block;
        MenuLayer* bar = shown<FamilyDetail>()->GetMenuLayer();
        EXPECT_EQ(bar->GetButtonName(4), c.rename ? "Name" : "");
        if (c.rename) {
            tap(MenuLayer::SlotX(4), kBarY);
            stepFrames(1);
            ASSERT_FALSE(stubbed().empty());
            EXPECT_EQ(stubbed().back().scene, SceneManager::SCENE_NAME_CHANGE);
            EXPECT_EQ(stubbed().back().first, c.person);
            // The name screen is stubbed, so there is no card to go BACK from; the next round
            // opens the list afresh.
            continue;
        }
        // BACK: the list again, at once.
        tap(MenuLayer::SlotX(0), kBarY);
        stepFrames(1);
        EXPECT_NE(shown<FamilyList>(), nullptr);
    }
}

}  // namespace
