// The project list and the team screen: which projects open, what they cost,
// how a team is ticked, and that a year's project is paid for once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "screens/home/MainMenu.h"
#include "screens/projects/ProjectMemberList.h"
#include "screens/projects/ProjectRules.h"
#include "tests/screens/projects/ProjectsFixture.h"
#include "ui/HumanListLayer.h"
#include "ui/HumanListPanel.h"
#include "ui/Refusal.h"
#include "ui/SceneManager.h"

namespace {

// Matches whole strings only; a row text that merely contains the wanted words does not count.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Uses the game's own formatter, so expected prices follow the format of the current language.
std::string Money(int amount) {
    return GameState::MoneyUnit(amount, GameState::MONEY_UNSIGNED);
}

TEST(ProjectRulesTest, GinsengPriceDoublesWithEverySuccessAndStaysAnInt) {
    struct Case {
        int successes;
        int cost;
    };
    // The price is 1000000 times two to the number of successes. Eleven give 2048000000, which
    // still fits an int; twelve would give 4096000000, so the price stops at 2147483647 and stays
    // there, as the case of 40 shows.
    const Case cases[] = {{0, 1000000},     {1, 2000000},     {9, 512000000},  {10, 1024000000},
                          {11, 2048000000}, {12, 2147483647}, {40, 2147483647}};
    for (const Case& c : cases) EXPECT_EQ(projects::SansamCost(c.successes), c.cost) << c.successes;
}

// Starts a game before each test; open then builds the list from the state the game has at that
// moment, so changes to gold or family must come first.
class ProjectListTest : public ProjectsFixture {
protected:
    void SetUp() override {
        ProjectsFixture::SetUp();
        startGame();
    }
    void open() { goTo(SceneManager::SCENE_PROJECT); }
};

// Each case pairs a family and an amount of gold with a row, and expects the row's state, its
// request line and the notice given on a tap. A closed row shows the request only if people or
// elections are lacking, not if gold alone is short.
TEST_F(ProjectListTest, ARowOpensOnlyWhenTheFamilyCanPayAndStaffIt) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int gold;
        int row;
        bool opens;
        bool requestShown;  // the red "needs ..." line
    };
    const Case cases[] = {
        {"an entertainer child and the exact price", [this] { child("JOB_ENTERTAINER"); }, 50000, 0, true,
         false},
        {"one gold short", [this] { child("JOB_ENTERTAINER"); }, 49999, 0, false, false},
        {"no entertainer", [] {}, 1000000, 0, false, true},
        {"an entertainer who is the head, not a child",
         [this] { game()->GetMe()->SetJob("JOB_ENTERTAINER"); }, 1000000, 0, false, true},
        {"nine monks", [this] { children(9, "JOB_MONK"); }, 1000000, 1, false, true},
        {"ten monks", [this] { children(10, "JOB_MONK"); }, 1000000, 1, true, false},
        {"the head as general and four soldier children",
         [this] {
             // The head counts as the general for the war row, while the case above shows that he
             // does not count as an entertainer for the first row.
             game()->GetMe()->SetJob("JOB_GERNERAL");
             children(4, "JOB_SOLDIER");
         },
         500000, 2, true, false},
        {"a general child and three soldiers",
         [this] {
             // One soldier fewer than in the case before: the war needs a general and four
             // soldiers.
             child("JOB_GERNERAL");
             children(3, "JOB_SOLDIER");
         },
         500000, 2, false, true},
        {"seven farmers", [this] { children(7, "JOB_FAMER"); }, 1000000, 3, true, false},
        {"four researchers, short of the rocket's price", [this] { children(4, "JOB_RESEARCHER"); }, 99999999,
         4, false, false},
        {"five elections won",
         [this] {
             for (int i = 0; i < 5; ++i) game()->Clear();
         },
         0, 5, true, false},
        {"five elections won but in debt",
         [this] {
             // The final vote costs nothing, yet a debt of a single gold closes it, and without a
             // request line, as the elections are there.
             for (int i = 0; i < 5; ++i) game()->Clear();
         },
         -1, 5, false, false},
        {"four elections won",
         [this] {
             for (int i = 0; i < 4; ++i) game()->Clear();
         },
         0, 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so that children and elections from the case before do not
        // help to open a row.
        startGame();
        c.prepare();
        // Gold can only be added to, so the difference is added. This sets the exact amount, even
        // a negative one.
        game()->AddPlayerGold(c.gold - game()->GetPlayerGold());
        open();
        engine::MenuItemImage* panel = row(c.row);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isEnabled(), c.opens);
        // Maps the row index to the number in the text ID, which jumps after the fourth row: row 4
        // uses PROJECT_REQUEST_7 and row 5 uses PROJECT_REQUEST_8.
        const std::string number[] = {"1", "2", "3", "4", "7", "8"};
        const std::string request = text(("PROJECT_REQUEST_" + number[c.row]).c_str());
        EXPECT_EQ(Has(rowTexts(c.row), request), c.requestShown);
        if (!c.opens) {
            // A closed row tapped says why: what it needs first, else the gold missing.
            const engine::Rect box = worldBox(panel);
            tap((box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2);
            // Lists the types in row order. The final vote has no project type, so -1 marks it and
            // its cost is taken as 0 instead of being looked up.
            const int types[] = {ProjectKinds::PT_IDOL,   ProjectKinds::PT_GOD,    ProjectKinds::PT_WAR,
                                 ProjectKinds::PT_SANSAM, ProjectKinds::PT_ROCKET, -1};
            const int cost = types[c.row] < 0 ? 0 : projects::Cost(types[c.row], *game());
            // If the request is shown it is also the reason given, even when gold is short too.
            // Otherwise the notice is the one built from the row's full cost.
            EXPECT_EQ(noticeText(), c.requestShown ? request : refusal::GoldShort(cost));
            EXPECT_FALSE(noticeText().empty());
        }
    }
}

TEST_F(ProjectListTest, TappingAnOpenRowOpensItsTeamOrTheFinalVote) {
    stubScene(SceneManager::SCENE_PROJECT_MEMBER_LIST);
    stubScene(SceneManager::SCENE_LAST_ELECTION);
    children(4, "JOB_RESEARCHER");
    for (int i = 0; i < 5; ++i) game()->Clear();
    // With the most gold a player can hold, price closes no row, and the outcome rests on the
    // family and the elections.
    game()->AddPlayerGold(GameData::kGoldMax);
    open();
    tapRow(4);
    ASSERT_EQ(stubbed().size(), 1u);
    EXPECT_EQ(stubbed()[0].scene, SceneManager::SCENE_PROJECT_MEMBER_LIST);
    // The stubbed scene has no content to look at, so the project type is read from the arguments
    // the router was given.
    EXPECT_EQ(SceneManager::getInstance()->GetIntArg(1), ProjectKinds::PT_ROCKET);

    open();
    tapRow(5);
    settle();
    ASSERT_EQ(stubbed().size(), 2u);
    EXPECT_EQ(stubbed()[1].scene, SceneManager::SCENE_LAST_ELECTION);
    EXPECT_FALSE(game()->IsProjectDone()) << "the final vote does not use up the year";

    open();
    tapRow(0);  // closed: no entertainer
    // The count stays at two, so the tap on the closed row opened nothing.
    EXPECT_EQ(stubbed().size(), 2u);
}

TEST_F(ProjectListTest, TheGinsengRowShowsItsDoublingPriceUntilItIsEmpty) {
    children(7, "JOB_FAMER");
    game()->AddPlayerGold(GameData::kGoldMax);
    // Prices of 1000000, 2000000 and 512000000. The list is opened again after each change, so it
    // is built from the new count.
    for (int successes : {0, 1, 9}) {
        SCOPED_TRACE(successes);
        game()->SetArchievement(ProjectKinds::PT_SANSAM, successes);
        open();
        EXPECT_TRUE(Has(rowTexts(3), Money(projects::SansamCost(successes))));
        EXPECT_TRUE(row(3)->isEnabled());
    }
    stubScene(SceneManager::SCENE_PROJECT_MEMBER_LIST);
    // SansamCost still has a price for ten successes, so it is the list that ends the project
    // here, not the cost.
    game()->SetArchievement(ProjectKinds::PT_SANSAM, 10);
    open();
    EXPECT_TRUE(rowTexts(3).empty()) << "after ten harvests the row is a bare panel";
    tapRow(3);
    EXPECT_TRUE(stubbed().empty());
}

// Stubs the animation, so pressing START only leaves an entry in the log and the team screen can
// be tested alone.
class TeamTest : public ProjectsFixture {
protected:
    void SetUp() override {
        ProjectsFixture::SetUp();
        startGame();
        stubScene(SceneManager::SCENE_PROJECT_ANIMATION);
    }
    // Requires the team screen to be the shown scene, as the pointer is used unchecked.
    int ticked() { return shown<ProjectMemberList>()->GetMemberList()->GetCheckCount(); }
};

// The full team is five, and this test fills it first with two generals and then with one.
// Candidates 0 and 1 are the generals and 2 to 5 the soldiers, in the order they were added.
TEST_F(TeamTest, WarNeedsExactlyOneGeneralInAFullTeam) {
    child("JOB_GERNERAL", 40);
    child("JOB_GERNERAL", 40);
    children(4, "JOB_SOLDIER", 30);
    child("JOB_FAMER");  // not a candidate
    openTeam(ProjectKinds::PT_WAR);
    ASSERT_EQ(allShown<HumanListPanel>().size(), 6u);

    for (int n = 0; n < 5; ++n) tick(n);  // both generals and three soldiers
    EXPECT_EQ(ticked(), 5);
    EXPECT_FALSE(startEnabled());
    EXPECT_EQ(rateText(), text("PROPOSE_RATE") + std::string(": 17%")) << "(40+40+30*3)/10";

    tick(5);  // a sixth: the team is full, and it says so
    EXPECT_EQ(ticked(), 5);
    EXPECT_EQ(noticeText(), "The team is full at 5: untick someone first");
    tick(0);  // untick the first general...
    EXPECT_FALSE(startEnabled());
    tick(5);  // ...and take the last soldier
    EXPECT_TRUE(startEnabled());
    // Swapping a general of 40 for a soldier of 30 gives (40 + 30 * 4) / 10 = 16.
    EXPECT_EQ(shown<ProjectMemberList>()->GetRate(), 16);
}

TEST_F(TeamTest, AHeadWhoIsTheGeneralOpensTheWarButCanNeverComplete) {
    game()->GetMe()->SetJob("JOB_GERNERAL");
    // With the head as general these four are enough to open the war row, but the team screen
    // offers only the four children. That is one short of five and leaves no general to pick.
    children(4, "JOB_SOLDIER");
    openTeam(ProjectKinds::PT_WAR);
    ASSERT_EQ(allShown<HumanListPanel>().size(), 4u) << "only children are listed";
    for (int n = 0; n < 4; ++n) tick(n);
    EXPECT_FALSE(startEnabled());
}

TEST_F(TeamTest, RatesAreSumsOverTheDivisorAndMayPassAHundred) {
    struct Case {
        int type;
        const char* job;
        int team;
        int attr;
        int rate;
    };
    // Fractions are cut off: ten monks of 41 make 410 / 20 = 20, and four researchers of 99 make
    // 396 / 20 = 19. One entertainer of 250 makes 250 / 2 = 125, which is not capped at 100.
    const Case cases[] = {
        {ProjectKinds::PT_IDOL, "JOB_ENTERTAINER", 1, 250, 125},
        {ProjectKinds::PT_GOD, "JOB_MONK", 10, 41, 20},
        {ProjectKinds::PT_SANSAM, "JOB_FAMER", 7, 30, 10},
        {ProjectKinds::PT_ROCKET, "JOB_RESEARCHER", 4, 99, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        startGame();
        // One child more than the team needs, so there is a candidate left to tick once the team
        // is full.
        children(c.team + 1, c.job, c.attr);
        openTeam(c.type);
        // Stops one short of the team. For the single entertainer the loop does not run, and START
        // is checked with nobody ticked.
        for (int n = 0; n < c.team - 1; ++n) tick(n);
        EXPECT_FALSE(startEnabled()) << "one short of the team";
        tick(c.team - 1);
        EXPECT_TRUE(startEnabled());
        tick(c.team);
        EXPECT_EQ(ticked(), c.team) << "no more than the team size";
        EXPECT_EQ(shown<ProjectMemberList>()->GetRate(), c.rate);
        EXPECT_EQ(rateText(), text("PROPOSE_RATE") + std::string(": ") + std::to_string(c.rate) + "%");
    }
}

// Follows one project through payment, the blocked rest of the year, a reload and the next year.
// The log of stubbed scenes is not cleared on the way, so the expected counts build on each other.
TEST_F(TeamTest, StartPaysOnceAndTheProjectIsBackOnlyAfterTheYearEnds) {
    children(2, "JOB_ENTERTAINER");
    // Exactly one payment is covered. A second would show up in the gold, and a second start in
    // the log.
    game()->AddPlayerGold(50000 - game()->GetPlayerGold());
    openTeam(ProjectKinds::PT_IDOL);
    tick(1);
    pressStart();
    pressStart();  // a second press before the fade ends
    EXPECT_EQ(game()->GetPlayerGold(), 0);
    EXPECT_TRUE(game()->IsProjectDone());
    ASSERT_EQ(stubbed().size(), 1u);
    EXPECT_EQ(stubbed()[0].scene, SceneManager::SCENE_PROJECT_ANIMATION);

    // A team screen opened again in the same year cannot start another.
    game()->AddPlayerGold(50000);
    // The price has been handed back and a member is ticked next, so the year's project is the
    // only thing left to keep START off.
    openTeam(ProjectKinds::PT_IDOL);
    tick(0);
    EXPECT_FALSE(startEnabled());
    pressStart();
    tap(574, 50);  // the dimmed START itself
    EXPECT_EQ(noticeText(), text("NOTICE_PROJECT_DONE")) << "the reason is the year's project, not the team";
    EXPECT_EQ(game()->GetPlayerGold(), 50000);
    EXPECT_EQ(stubbed().size(), 1u);

    // Finds the button by its position, the same point the taps below use, and returns null if no
    // button stands there. It searches the shown scene on each call, so it also works after the
    // menu has been opened again.
    auto projectButton = [this]() -> engine::MenuItemImage* {
        for (engine::MenuItemImage* item : allShown<engine::MenuItemImage>())
            if (item->getPositionX() == 530 && item->getPositionY() == 150) return item;
        return nullptr;
    };
    // The main menu itself stays real, since its button is under test; only the scenes it leads to
    // are stubbed.
    stubScene(SceneManager::SCENE_PROJECT);
    stubScene(SceneManager::SCENE_NEW_YEAR);
    goTo(SceneManager::SCENE_MAIN_MENU);
    ASSERT_NE(projectButton(), nullptr);
    EXPECT_EQ(projectButton()->getOpacity(), MainMenu::kButtonOpacityDimmed);
    tap(530, 150);
    EXPECT_EQ(stubbed().size(), 1u) << "the main screen's button is off for the rest of the year";

    // The main screen saved on entering: the used-up year survives a reload.
    GameState::getInstance()->CreateGame();
    game()->Load();
    EXPECT_TRUE(game()->IsProjectDone());
    goTo(SceneManager::SCENE_MAIN_MENU);
    EXPECT_EQ(projectButton()->getOpacity(), MainMenu::kButtonOpacityDimmed);

    // Ending the turn is what frees the project again. It needs the main menu to be shown, and the
    // new year scene it leads to is already stubbed.
    shown<MainMenu>()->TurnEnd();
    EXPECT_FALSE(game()->IsProjectDone());
    goTo(SceneManager::SCENE_MAIN_MENU);
    tap(530, 150);
    // The entries are the animation, the one added by ending the year, and now the project list.
    ASSERT_EQ(stubbed().size(), 3u);
    EXPECT_EQ(stubbed()[2].scene, SceneManager::SCENE_PROJECT);
}

// With 100 gold against a price of 50000, START still works, the gold is left as it is, with no
// part payment or debt, and the year's project is used up.
TEST_F(TeamTest, WithoutTheFullPriceTheProjectRunsUnpaid) {
    children(1, "JOB_ENTERTAINER");
    game()->AddPlayerGold(100 - game()->GetPlayerGold());
    openTeam(ProjectKinds::PT_IDOL);
    tick(0);
    pressStart();
    EXPECT_EQ(game()->GetPlayerGold(), 100);
    EXPECT_TRUE(game()->IsProjectDone());
}

TEST_F(TeamTest, BackReturnsToTheProjectList) {
    stubScene(SceneManager::SCENE_PROJECT);
    openTeam(ProjectKinds::PT_GOD);
    tap(66, 50);
    ASSERT_EQ(stubbed().size(), 1u);
    EXPECT_EQ(stubbed()[0].scene, SceneManager::SCENE_PROJECT);
    // Leaving by the back button costs nothing: the project of the year is used up by START, not
    // by opening the team screen.
    EXPECT_FALSE(game()->IsProjectDone());
}

}  // namespace
