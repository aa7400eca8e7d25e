// The status help over the main screen, and the tutorial before the first
// conception game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/home/MainHelp.h"
#include "screens/home/MainMenu.h"
#include "screens/home/Tutorial.h"
#include "tests/screens/FrontFixture.h"
#include "ui/SceneManager.h"

namespace {

// Opens the help over the main screen, or the tutorial, through taps and scene requests, then
// compares the labels shown with texts and figures taken from the game. A test arranges the
// household first and opens the help afterwards, so that the labels reflect it. Breakdown lines
// and totals are told apart by font size and kept only if they lie below the help node; a
// breakdown label becomes a Line of text and height. Where a tap should lead to another scene,
// that scene is stubbed and the recorded requests are checked.
struct Line {
    std::string text;
    int y;
    // Whole vectors of lines are compared with EXPECT_EQ, so a wrong order or a line one step too
    // high fails just as a wrong text does.
    bool operator==(const Line& o) const { return text == o.text && y == o.y; }
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Line;
// without it a failed comparison prints raw bytes.
std::ostream& operator<<(std::ostream& out, const Line& line) {
    return out << '"' << line.text << "\" at " << line.y;
}

class MainHelpTest : public FrontFixture {
protected:
    void SetUp() override {
        FrontFixture::SetUp();
        startGame();  // reads the texts the expected lines are made of
    }
    // Null when the tap brings up no help, so callers assert on it before reading labels.
    MainHelp* openHelp() {
        goTo(SceneManager::SCENE_MAIN_MENU);
        tap(320, 650);
        return shown<MainHelp>();
    }
    // The breakdown lines (font 22) of the open help, in the order shown.
    std::vector<Line> lines(MainHelp* help) {
        std::vector<Line> found;
        std::vector<engine::Label*> labels;
        for (engine::Label* label : allShown<engine::Label>()) {
            bool inHelp = false;
            // allShown is given no starting node, so a label is kept only when the help is among
            // its ancestors.
            for (engine::Node* n = label; n; n = n->getParent()) inHelp = inHelp || n == help;
            if (inHelp && label->getFontSize() == 22)
                found.push_back({label->getString(), static_cast<int>(label->getPositionY())});
        }
        return found;
    }
    // The big totals (font 32): action points first, then happiness.
    std::vector<std::string> totals(MainHelp* help) {
        std::vector<std::string> found;
        for (engine::Label* label : allShown<engine::Label>()) {
            bool inHelp = false;
            for (engine::Node* n = label; n; n = n->getParent()) inHelp = inHelp || n == help;
            if (inHelp && label->getFontSize() == 32) found.push_back(label->getString());
        }
        return found;
    }
    // A son with HABIT_BABY is what the help is expected to count as a naughty member: n = 2
    // should give a line ending in "- 2".
    void addNaughty(int n) {
        for (int i = 0; i < n; ++i) addMember(Human::TYPE_SON, 10)->SetHabit(Human::HABIT_BABY);
    }
    // The amount is passed without its sign: "HABIT_SLOTH", "-" and 1 give the text of that id
    // followed by " - 1".
    std::string line(const char* id, const char* sign, int amount) {
        return text(id) + " " + sign + " " + std::to_string(amount);
    }
};

// The totals fit a base of 10: 10 + 1 - 1 = 10, 10 - 2 = 8 and 10 + 1 - 1 + 2 = 12. Twelve naughty
// members would give -2, which is shown as 0 while their line still says 12. Lines go down from y
// 230 in steps of 26, and a rule without effect takes no room: the naughty line is at 230 when
// alone, but at 204 below the faithful one.
TEST_F(MainHelpTest, ActionPointLinesFollowTheYearlyRule) {
    struct Case {
        const char* what;
        int advantage, habit, naughty, slaves;
        std::vector<Line> expected;
        std::string total;
    };
    // line() looks texts up while this table is built, before the loop starts its own games, so it
    // depends on the game begun in SetUp.
    const Case cases[] = {
        {"faithful and slothful",
         Human::ADVANTAGE_FAITHFUL,
         Human::HABIT_SLOTH,
         0,
         0,
         {{line("ADVANTAGE_FAITHFUL", "+", 1), 230}, {line("HABIT_SLOTH", "-", 1), 204}},
         "10"},
        {"two naughty members",
         Human::ADVANTAGE_BANK,
         Human::HABIT_LUXURY,
         2,
         0,
         {{line("NAUGHTY_FAMILY", "-", 2), 230}},
         "8"},
        {"twelve naughty members: never below 0",
         Human::ADVANTAGE_BANK,
         Human::HABIT_LUXURY,
         12,
         0,
         {{line("NAUGHTY_FAMILY", "-", 12), 230}},
         "0"},
        {"slaves add their work",
         Human::ADVANTAGE_FAITHFUL,
         Human::HABIT_LUXURY,
         1,
         2,
         {{line("ADVANTAGE_FAITHFUL", "+", 1), 230},
          {line("NAUGHTY_FAMILY", "-", 1), 204},
          {line("JOB_SLAVE", "+", 2), 178}},
         "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case keeps the twelve sons of one case out of the count of the next.
        Human* head = startGame();
        // Both traits are set even where no line should come of them; ADVANTAGE_BANK and
        // HABIT_LUXURY are expected to leave the action points alone.
        head->SetAdvantage(c.advantage);
        head->SetHabit(c.habit);
        addNaughty(c.naughty);
        for (int i = 0; i < c.slaves; ++i) addMember(Human::TYPE_SLAVE);
        MainHelp* help = openHelp();
        ASSERT_NE(help, nullptr);
        std::vector<Line> shownLines = lines(help);
        // Happiness lines follow at y 115 and below.
        shownLines.erase(
            std::remove_if(shownLines.begin(), shownLines.end(), [](const Line& l) { return l.y <= 115; }),
            shownLines.end());
        EXPECT_EQ(shownLines, c.expected);
        ASSERT_FALSE(totals(help).empty());
        EXPECT_EQ(totals(help).front(), c.total);
    }
}

// A maid is worth 5, so two give 10; the four daughters cost 1 apiece, and the maids are not
// counted with them. Debt costs 1 for a full 100: -250 gives 2 and -100 gives 1. Lines go down
// from y 115 in steps of 26, which puts the home at 63 when two lines stand above it.
TEST_F(MainHelpTest, HappinessLinesShowMaidsFamilyDebtAndHome) {
    struct Case {
        const char* what;
        int maids, others, gold, homeLevel;
        std::vector<Line> expected;
        int homeY;  // where the home's line stands, when there is a home
    };
    const Case cases[] = {
        {"two maids and four at home",
         2,
         4,
         1000,
         0,
         {{line("JOB_MAID", "+", 10), 115}, {line("FAMILY_NUMBER", "-", 4), 89}},
         0},
        {"in debt", 0, 0, -250, 0, {{line("POOR_PENALTY", "-", 2), 115}}, 0},
        {"a maid, debt and a second home",
         1,
         0,
         -100,
         2,
         {{line("JOB_MAID", "+", 5), 115}, {line("POOR_PENALTY", "-", 1), 89}},
         63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Human* head = startGame();
        head->SetAdvantage(Human::ADVANTAGE_BANK);
        head->SetHabit(Human::HABIT_LUXURY);
        for (int i = 0; i < c.maids; ++i) addMember(Human::TYPE_MAID);
        for (int i = 0; i < c.others; ++i) addMember(Human::TYPE_DAUGHTER, 8);
        // Adding the difference lands on c.gold whatever the new game starts with, below zero too.
        game()->AddPlayerGold(c.gold - game()->GetPlayerGold());
        for (int i = 0; i < c.homeLevel; ++i) game()->IncreaseHomeLevel();
        std::vector<Line> expected = c.expected;
        // The home's name and worth are asked of the game, so this has to come after the level is
        // raised.
        if (c.homeLevel > 0)
            expected.push_back(
                {game()->GetCurrentHomeName() + " + " + std::to_string(game()->GetHomeHappy(c.homeLevel)),
                 c.homeY});
        MainHelp* help = openHelp();
        ASSERT_NE(help, nullptr);
        std::vector<Line> shownLines = lines(help);
        // Action-point lines sit above y 115.
        shownLines.erase(
            std::remove_if(shownLines.begin(), shownLines.end(), [](const Line& l) { return l.y > 115; }),
            shownLines.end());
        EXPECT_EQ(shownLines, expected);
        // With exactly two totals, back() is sure to be happiness and not the action points.
        ASSERT_EQ(totals(help).size(), 2u);
        EXPECT_EQ(totals(help).back(), std::to_string(game()->GetHappy()));
    }
}

// Both taps hit the same spot: the second proves that a working button is there, so the silence
// after the first means the help kept the touch to itself.
TEST_F(MainHelpTest, AnyTouchClosesItAndTheButtonsWorkAgainAtOnce) {
    stubScene(SceneManager::SCENE_HUNTING);
    startGame();
    ASSERT_NE(openHelp(), nullptr);
    tap(110, 350);  // on a main-screen button: only closes the help
    stepFrames(1);
    EXPECT_EQ(shown<MainHelp>(), nullptr);
    EXPECT_TRUE(stubbed().empty());
    tap(110, 350);
    stepFrames(1);
    ASSERT_EQ(stubbed().size(), 1u);
    EXPECT_EQ(stubbed()[0].scene, SceneManager::SCENE_HUNTING);
}

TEST_F(MainHelpTest, TheLegendNamesEveryFigureInWordsWithItsValue) {
    addMember(Human::TYPE_MAID, 30);
    game()->IncreaseHomeLevel();
    game()->SetPlayerHealth(40);
    MainHelp* help = openHelp();
    ASSERT_NE(help, nullptr);
    engine::Node* legend = help->getChildByTag(MainHelp::TAG_LEGEND);
    ASSERT_NE(legend, nullptr);
    const std::vector<std::string> shownTexts = labelTexts(legend);
    const std::string health = "40/" + std::to_string(game()->GetPlayerHealthMax());
    const std::vector<std::string> expected = {
        text("HELP_AP") + " " + std::to_string(game()->GetPlayerAP()),
        text("HELP_HEALTH") + " " + health,
        text("HELP_HAPPINESS") + " " + std::to_string(game()->GetHappy()),
        text("HELP_STAFF") + " 1",
        text("HELP_HOME") + " " + game()->GetCurrentHomeName(),
        text("HELP_CAR") + " " + game()->GetCurrentCarName(),
    };
    EXPECT_EQ(shownTexts, expected);
    // Six texts must come with six sprites, so an icon too many fails like a missing one.
    EXPECT_EQ(allBelow<engine::Sprite>(legend).size(), expected.size()) << "each beside its icon";
}

TEST_F(MainHelpTest, LeavingWithTheHelpOpenLetsTheScreenGo) {
    stubScene(SceneManager::SCENE_TITLE);
    ASSERT_NE(openHelp(), nullptr);
    // This reference keeps the screen alive past the change of scene, so that its count can still
    // be read; it is the 1 expected below.
    engine::RefPtr<MainMenu> screen(shown<MainMenu>());
    backKey();  // the back key still leaves for the title, pressed twice as always
    backKey();
    settle();
    ASSERT_EQ(stubbed().size(), 1u);
    EXPECT_EQ(screen->referenceCount(), 1u) << "nothing but this test holds the old screen";
}

TEST_F(MainHelpTest, TutorialNextRecordsItAndStartsTheGameForTheWife) {
    stubScene(SceneManager::SCENE_FERTILIZATION);
    startGame();
    Human* wife = addMember(Human::TYPE_WIFE, 24);
    // Checked first, since the flag being true at the end proves something only if it was false
    // before.
    EXPECT_FALSE(game()->IsTutorialOK(0));
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_TUTORIAL, wife, SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    ASSERT_NE(shown<Tutorial>(), nullptr);
    tap(66, 50);  // nothing in slot 0
    tap(574, 50);
    settle();
    EXPECT_TRUE(game()->IsTutorialOK(0));
    ASSERT_EQ(stubbed().size(), 1u);
    EXPECT_EQ(stubbed()[0].scene, SceneManager::SCENE_FERTILIZATION);
    // The wife handed to the tutorial has to reach the next scene as the same pointer.
    EXPECT_EQ(stubbed()[0].first, wife);
}

TEST_F(MainHelpTest, TheTutorialSaysAHeldFingerFiresOnceAndWhereAutoShotIs) {
    Human* wife = addMember(Human::TYPE_WIFE, 24);
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_TUTORIAL, wife, SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    Tutorial* tutorial = shown<Tutorial>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(labelText(tutorial->getChildByTag(Tutorial::TAG_AUTO_SHOT)), text("TUTORIAL_AUTO_SHOT"));
    // The label would still match a reworded text, so the text itself is searched for the name.
    EXPECT_NE(text("TUTORIAL_AUTO_SHOT").find("Auto Shot"), std::string::npos)
        << "named as the settings screen names it";
}

}  // namespace
