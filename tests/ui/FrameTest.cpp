// The common screen frame: the bottom bar's slots and names, the way back,
// and the status bar's values, colours and fitted gold.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "model/GameData.h"
#include "tests/ui/TestScreens.h"
#include "tests/ui/UiFixture.h"
#include "ui/CustomMessageBox.h"
#include "ui/MenuLayer.h"
#include "ui/Notice.h"
#include "ui/StatusLayer.h"

namespace {

using R = const SceneRequest&;

// Counts how often the builder below has run. It outlives a single test, so SetUp puts it back to
// 0 and a test can expect an exact number.
int g_mainBuilds = 0;
// Builds a bare probe screen where SceneManager asks for the main menu. The request is ignored,
// and the counter tells a test that the way back was taken.
engine::Scene* MainProbe(R) {
    ++g_mainBuilds;
    return Base::WrapInScene(ProbeScreen::create());
}
int g_courtBuilds = 0;
engine::Scene* CourtProbe(R) {
    ++g_courtBuilds;
    return Base::WrapInScene(ProbeScreen::create());
}

// Leads the two scene IDs used here to probe screens and records what the bar posts. A test acts
// through taps or the back key, then reads `posted` and the build counters, so it sees what left
// the screen as well as what the bar looks like.
class FrameTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        g_mainBuilds = g_courtBuilds = 0;
        SceneManager::getInstance()->SetSceneBuilder(SceneManager::SCENE_MAIN_MENU, &MainProbe);
        SceneManager::getInstance()->SetSceneBuilder(SceneManager::SCENE_JUDGE, &CourtProbe);
        // Registered under `this`, so the one removeAllObservers(this) in TearDown drops it
        // together with the "ASK" observer that a test below adds under the same key. Names are
        // kept in the order posted, repeats included.
        engine::NotificationCenter::instance().addObserver(
            this, "MENU", [this](const std::string& name) { posted.push_back(name); });
    }
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        // The builders belong to a shared instance, so the probes are taken out again before the
        // base class tears down.
        SceneManager::getInstance()->SetSceneBuilder(SceneManager::SCENE_MAIN_MENU, nullptr);
        SceneManager::getInstance()->SetSceneBuilder(SceneManager::SCENE_JUDGE, nullptr);
        UiFixture::TearDown();
    }
    // With a status bar this needs a running game: without one, create() returns null and there is
    // no screen to show. StatusBarTest therefore calls startGame() first.
    ProbeScreen* showProbe(bool withStatusBar = false) {
        ProbeScreen* screen = ProbeScreen::create(withStatusBar);
        show(screen);
        return screen;
    }
    static engine::Scene* running() { return engine::Director::instance().runningScene(); }

    std::vector<std::string> posted;
};

// The slot centres lie 127 apart, starting at 66: slot 3 is at 66 + 3 * 127 = 447. Tags follow the
// slot as well, from 102 to 106.
TEST_F(FrameTest, EachSlotSitsInPlaceAndPostsItsName) {
    ProbeScreen* screen = showProbe();
    const char* names[] = {"Retry", "Buy", "Filter", "Sell", "NEXT"};
    // All five captions are the same while the names differ, so the posted string can only have
    // come from the slot's name.
    for (int slot = 0; slot < 5; ++slot) screen->SetMenuButton(slot, text("BACK").c_str(), names[slot]);
    stepFrames(1);
    MenuLayer* bar = screen->GetMenuLayer();
    ASSERT_NE(bar, nullptr);
    const int xs[] = {66, 193, 320, 447, 574};
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        engine::MenuItem* button = bar->GetButton(slot);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), 102 + slot);
        EXPECT_EQ(button->getPosition(), engine::Vec2(static_cast<float>(xs[slot]), 50));
        // Cleared for each slot, so the comparison below sees the names from this one tap and
        // would also catch a name posted twice.
        posted.clear();
        tap(static_cast<float>(xs[slot]), 50);
        EXPECT_EQ(posted, std::vector<std::string>{names[slot]});
    }
    // Out of range slots are ignored.
    screen->SetMenuButton(5, "x", "x");
    screen->SetMenuButton(-1, "x", "x");
    screen->ShowMenuButton(7, false);
    screen->EnableMenuButton(7, false);
    // Valid slots are 0 to 4. Five children, as before, means that neither slot 5 nor slot -1
    // added a button or took one away.
    EXPECT_EQ(bar->GetMenu()->getChildrenCount(), 5u);
}

TEST_F(FrameTest, CommonButtonsUseTheirTextsAndSlots) {
    ProbeScreen* screen = showProbe();
    screen->SetMenuButton(Base::COMMON_BACK);
    screen->SetMenuButton(Base::COMMON_OK);
    // The value 2 adds no button: the bar ends up with two children, BACK in slot 0 and OK in slot
    // 4.
    screen->SetMenuButton(static_cast<Base::COMMON_MENU>(2));
    MenuLayer* bar = screen->GetMenuLayer();
    // The name is a plain identifier that observers compare, so it is checked as a literal. The
    // caption further down goes through text(), because it is what the player reads.
    EXPECT_EQ(bar->GetButtonName(0), "Back");
    EXPECT_EQ(bar->GetButtonName(4), "OK");
    EXPECT_EQ(bar->GetMenu()->getChildrenCount(), 2u);
    // The caption is the button's label child.
    engine::Label* caption = nullptr;
    for (engine::Node* child : bar->GetButton(4)->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) caption = label;
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), text("OK"));
}

TEST_F(FrameTest, TheDefaultBackFadesToTheMainScreenAndCourtListsReturnWithoutFade) {
    ProbeScreen* screen = showProbe();
    screen->SetMenuButton(Base::COMMON_BACK);
    tap(66, 50);
    // The running scene is the transition itself while the fade lasts, so the cast must be made
    // before settle().
    auto* fade = dynamic_cast<engine::TransitionFade*>(running());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 0.5f);
    EXPECT_EQ(g_mainBuilds, 1);
    settle();

    ProbeScreen* court = showProbe();
    // The target is set before the BACK button is made and tapped. REPLACE_NONE with a time of 0
    // must swap the scenes directly, so no TransitionFade may be running after the tap.
    court->SetBackSceneID(SceneManager::SCENE_JUDGE, SceneManager::REPLACE_NONE, 0);
    court->SetMenuButton(Base::COMMON_BACK);
    tap(66, 50);
    EXPECT_EQ(g_courtBuilds, 1);
    EXPECT_EQ(dynamic_cast<engine::TransitionFade*>(running()), nullptr);
    // Proves that the scene really changed, since a missing fade alone would also fit a tap that
    // did nothing. `court` may be gone by now, so its address is compared and never followed.
    EXPECT_NE(running()->getChildren().at(0), court);
}

// The back key is the BACK button while that button can be tapped; an open
// box takes the key for itself (NO, or OK) and the screen stays.
TEST_F(FrameTest, TheBackKeyIsTheBackButtonAndAnOpenBoxAnswersItFirst) {
    ProbeScreen* none = showProbe();
    backKey();
    EXPECT_TRUE(posted.empty()) << "a screen without BACK ignores the key";

    ProbeScreen* screen = showProbe();
    screen->SetMenuButton(Base::COMMON_BACK);
    stepFrames(1);
    // The button stays in its slot and is only disabled. The key must respect that state just as a
    // tap does.
    screen->EnableMenuButton(0, false);
    backKey();
    EXPECT_TRUE(posted.empty()) << "a disabled BACK ignores the key too";
    screen->EnableMenuButton(0, true);

    std::vector<std::string> answers;
    engine::NotificationCenter::instance().addObserver(this, "ASK",
                                                       [&](const std::string& a) { answers.push_back(a); });
    // Each box adds two entries to `answers`: "POPUP", then its reply to the back key, which is
    // "CANCEL" for the yes/no box and "CLOSE" for the OK box.
    for (CustomMessageBox::BoxType type : {CustomMessageBox::BOX_YES_NO, CustomMessageBox::BOX_OK}) {
        CustomMessageBox* box = CustomMessageBox::create(type, "?", "ASK");
        screen->addChild(box, 100);
        stepFrames(1);
        backKey();
        // Gives the answered box a frame to finish before the next one is added or the key goes to
        // the screen again.
        stepFrames(1);
        EXPECT_TRUE(posted.empty()) << "the box took the key, not the screen";
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"POPUP", "CANCEL", "POPUP", "CLOSE"}));

    backKey();
    EXPECT_EQ(posted, std::vector<std::string>{"Back"});
    // The counter runs from SetUp, so 1 also shows that none of the earlier key presses left the
    // screen.
    EXPECT_EQ(g_mainBuilds, 1);
    (void)none;
}

// No frame passes between the two calls, so the second one meets a button that was only just
// added. One child and one posted name show that the first button neither stays in the menu nor
// answers the tap.
TEST_F(FrameTest, ASlotSetTwiceInOneFrameKeepsOnlyTheSecondButton) {
    ProbeScreen* screen = showProbe();
    screen->SetMenuButton(4, "one", "First");
    screen->SetMenuButton(4, "two", "Second");
    stepFrames(2);
    EXPECT_EQ(screen->GetMenuLayer()->GetMenu()->getChildrenCount(), 1u);
    tap(574, 50);
    EXPECT_EQ(posted, std::vector<std::string>{"Second"});
}

TEST_F(FrameTest, AButtonCanReplaceItselfFromItsOwnTap) {
    ProbeScreen* screen = showProbe();
    screen->SetMenuButton(2, "start", "START");
    // Runs while the tap on the START button is still being delivered, so the button is replaced
    // in the middle of its own callback. The key is &posted rather than `this`, which lets this
    // observer be removed without the fixture's own.
    engine::NotificationCenter::instance().addObserver(&posted, "MENU", [screen](const std::string& name) {
        if (name == "START") screen->SetMenuButton(2, "stop", "STOP");
    });
    tap(320, 50);
    stepFrames(1);
    tap(320, 50);
    EXPECT_EQ(posted, (std::vector<std::string>{"START", "STOP"}));
    EXPECT_EQ(screen->GetMenuLayer()->GetMenu()->getChildrenCount(), 1u);
    // TearDown removes only what is registered under `this`. Left in place, this lambda would keep
    // its pointer to a screen that goes away with the test.
    engine::NotificationCenter::instance().removeAllObservers(&posted);
}

TEST_F(FrameTest, ADisabledButtonIsDimAndDeafUntilEnabledAgain) {
    ProbeScreen* screen = showProbe();
    screen->SetMenuButton(Base::COMMON_OK);
    engine::MenuItem* ok = screen->GetMenuLayer()->GetButton(4);
    screen->EnableMenuButton(4, false);
    // Disabled is about a quarter opacity (64 of 255). The same button object is checked before
    // and after, so enabling restores it in place.
    EXPECT_EQ(ok->getOpacity(), 64);
    tap(574, 50);
    EXPECT_TRUE(posted.empty());
    screen->EnableMenuButton(4, true);
    EXPECT_EQ(ok->getOpacity(), 255);
    tap(574, 50);
    EXPECT_EQ(posted, std::vector<std::string>{"OK"});
    screen->ShowMenuButton(4, false);
    tap(574, 50);
    // Still the one "OK" from before: the button is enabled at this point, so hiding it is enough
    // to make it deaf.
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(FrameTest, ADisabledButtonWithAReasonSaysItWhenTappedAndOnlyThen) {
    ProbeScreen* screen = showProbe();
    screen->SetMenuButton(4, "Propose", "PROPOSE");  // a name that leaves nowhere
    // The reason is handed over as a callable that returns the text. Setting it does not disable
    // the button, as the first step shows: its tap still posts and raises no notice.
    screen->RefuseMenuButton(4, [] { return std::string("No AP left"); });
    struct Step {
        const char* what;
        std::function<void()> set;
        const char* posted;  // null: nothing posted
        bool told;
    };
    // The steps build on one another and must run in this order. The third hides a button that the
    // second has already disabled, and the fourth sets the slot again to show that the reason went
    // with the old button.
    const Step steps[] = {
        {"enabled: the button's own tap", [] {}, "PROPOSE", false},
        {"disabled: the reason", [&] { screen->EnableMenuButton(4, false); }, nullptr, true},
        {"hidden: nothing at all", [&] { screen->ShowMenuButton(4, false); }, nullptr, false},
        {"set anew and disabled: the old reason is gone",
         [&] {
             screen->SetMenuButton(4, "Go", "GO");
             stepFrames(1);
             screen->EnableMenuButton(4, false);
         },
         nullptr, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        posted.clear();
        // A notice left from the step before would be found again below and pass for one raised by
        // this tap.
        if (Notice* old = Notice::Current(screen)) old->removeFromParent(true);
        step.set();
        tap(574, 50);
        // A null `posted` becomes an empty vector, so "nothing posted" is checked as strictly as a
        // name.
        EXPECT_EQ(posted, step.posted ? std::vector<std::string>{step.posted} : std::vector<std::string>{});
        Notice* notice = Notice::Current(screen);
        EXPECT_EQ(notice != nullptr, step.told);
        if (notice) {
            EXPECT_EQ(notice->GetText(), "No AP left");
        }
    }
}

// Uses FrameTest and not StatusBarTest, whose SetUp starts a game and would hide the null case.
TEST_F(FrameTest, WithoutARunningGameAScreenWithAStatusBarCannotBeMade) {
    EXPECT_EQ(ProbeScreen::create(true), nullptr);
    EXPECT_EQ(StatusLayer::create(), nullptr);
    startGame();
    EXPECT_NE(ProbeScreen::create(true), nullptr);
}

// Adds a running game and a screen with a status bar. The three pointers belong to the screen and
// the game made in SetUp; once a test shows another screen, `screen` and `status` must no longer
// be used.
class StatusBarTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        head = startGame();
        screen = showProbe(true);
        status = screen->GetStatusLayer();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // `status` without checking it.
        ASSERT_NE(status, nullptr);
    }
    // Null when the bar has no child with this tag or the child is not a label. One test relies on
    // that to check that a label is absent.
    engine::Label* label(int tag) { return dynamic_cast<engine::Label*>(status->getChildByTag(tag)); }
    // Makes the family's yearly income exactly `total`.
    void setIncome(int total) {
        // Moves the head's own income by the gap between the wanted and the current total. With
        // 300 from the head and a total of 500, a wanted 5000 gives 300 + 5000 - 500 = 4800. The
        // assertion confirms that the other parts of the total did not move.
        head->SetIncome(head->GetIncomeData() + total - GameState::getGame()->GetTotalIncome());
        ASSERT_EQ(GameState::getGame()->GetTotalIncome(), total);
    }

    Human* head = nullptr;
    ProbeScreen* screen = nullptr;
    StatusLayer* status = nullptr;
};

TEST_F(StatusBarTest, GoldAndIncomeFollowTheGameWithTheirColoursAndFit) {
    // Zero income counts as blue, and only a negative one is red. INT_MIN / 2 is -1073741824,
    // large enough to test a long text while leaving room for the sum in setIncome.
    struct Case {
        int gold;
        int income;
        engine::Color3B incomeColour;
    } const cases[] = {
        {-250, -1, engine::Color3B(255, 0, 0)},      {0, 0, engine::Color3B(0, 0, 255)},
        {1234567, 5000, engine::Color3B(0, 0, 255)}, {2000000000, INT_MIN / 2, engine::Color3B(255, 0, 0)},
        {7, 0, engine::Color3B(0, 0, 255)},  // a short amount after a long one is not left shrunk
    };
    GameData* game = GameState::getGame();
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_ENGLISH, GameSetting::LANGUAGE_KOREAN, GameSetting::LANGUAGE_JAPANESE}) {
        useLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "language " << language << " gold " << c.gold);
            // The income is set first so that the refresh posted by the gold change writes both
            // labels. They are read straight afterwards, with no frame in between.
            setIncome(c.income);
            game->AddPlayerGold(c.gold - game->GetPlayerGold());  // posts the refresh
            engine::Label* gold = label(StatusLayer::TAG_GOLD);
            engine::Label* income = label(StatusLayer::TAG_INCOME);
            ASSERT_NE(gold, nullptr);
            ASSERT_NE(income, nullptr);
            EXPECT_EQ(gold->getString(), GameState::MoneyUnit(c.gold, GameState::MONEY_MINUS_ONLY));
            EXPECT_EQ(gold->getString().front() == '-', c.gold < 0);
            // The content width is unscaled, so it is multiplied by the scale to get the width on
            // screen. A text 360 wide needs a scale of about 0.75 to fit 270; the extra 0.5 allows
            // for rounding. A text that fits already must keep scale 1.
            float width = gold->getContentSize().width;
            EXPECT_LE(width * gold->getScale(), 270.5f);
            if (width <= 270) {
                EXPECT_FLOAT_EQ(gold->getScale(), 1);
            }
            EXPECT_EQ(income->getString(), GameState::MoneyUnit(c.income, GameState::MONEY_SIGNED));
            EXPECT_TRUE(income->getString().front() == '+' || income->getString().front() == '-');
            EXPECT_EQ(income->getColor(), c.incomeColour);
        }
    }
}

TEST_F(StatusBarTest, HealthApAndAgeAreRewrittenOnEveryChange) {
    GameData* game = GameState::getGame();
    game->SetPlayerHealth(42);
    game->AddPlayerAP(3);
    head->SetAge(31);
    // The age is set on the person and not through the game data, so the bar is told to refresh
    // before the labels are read.
    game->RefreshStatusLayer();
    EXPECT_EQ(label(StatusLayer::TAG_HEALTH)->getString(),
              std::to_string(42) + "/" + std::to_string(game->GetPlayerHealthMax()));
    EXPECT_EQ(label(StatusLayer::TAG_AP)->getString(), std::to_string(game->GetPlayerAP()));
    EXPECT_EQ(label(StatusLayer::TAG_AGE)->getString(), "31" + text("AGE_UNIT"));
    // The first generation has no label at all; the test with generation 3 finds one.
    EXPECT_EQ(label(StatusLayer::TAG_GENERATION), nullptr);
}

// Health and its maximum never part ways on screen: the stamina advantage's
// full recovery, a drug's boost and a lowered maximum all read as true.
TEST_F(StatusBarTest, HealthNeverReadsAboveItsMaximum) {
    GameData* game = GameState::getGame();
    struct Case {
        const char* what;
        int advantage, life;
        // The lambdas in the table capture nothing, so they convert to this plain function pointer
        // and get the game as an argument.
        void (*act)(GameData*);
        const char* shown;
    } const cases[] = {
        {"stamina advantage, full recovery", Human::ADVANTAGE_SEX, 100,
         [](GameData* g) { g->RecoverPlayerHealth(); }, "150/150"},
        {"plain full recovery", Human::ADVANTAGE_FAITHFUL, 100, [](GameData* g) { g->RecoverPlayerHealth(); },
         "100/100"},
        {"the maximum drops by one", Human::ADVANTAGE_FAITHFUL, 100,
         [](GameData* g) {
             g->RecoverPlayerHealth();
             // Health was full at 100, so it has to come down with the maximum: 99/99 and not
             // 100/99.
             g->AddPlayerHealthMax(-1);
         },
         "99/99"},
        {"the maximum drops to nothing", Human::ADVANTAGE_FAITHFUL, 1,
         [](GameData* g) {
             g->RecoverPlayerHealth();
             g->AddPlayerHealthMax(-1);
         },
         "0/0"},
        {"a drug's boost above full", Human::ADVANTAGE_FAITHFUL, 100,
         [](GameData* g) {
             g->RecoverPlayerHealth();
             // Adds 100 to a health of 100. The maximum shown rises with it, hence 200/200.
             g->AddPlayerHealth(g->GetPlayerHealthMax());
         },
         "200/200"},
        {"a raised maximum leaves health as it was", Human::ADVANTAGE_FAITHFUL, 100,
         [](GameData* g) {
             g->SetPlayerHealth(40);
             g->AddPlayerHealthMax(5);
         },
         "40/105"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Advantage and life are set anew for each case, because the actions before it changed the
        // maximum. The stamina case turns a life of 100 into 150.
        head->SetAdvantage(c.advantage);
        head->SetLife(c.life);
        c.act(game);
        EXPECT_EQ(label(StatusLayer::TAG_HEALTH)->getString(), c.shown);
    }
}

TEST_F(StatusBarTest, TheGenerationAndTheClearMarksShowWhatTheFamilyHasDone) {
    GameState::getGame()->IncreaseGeneration();
    GameState::getGame()->IncreaseGeneration();
    for (int i = 0; i < 3; ++i) GameState::getGame()->Clear();
    // The counts are raised first and read from a newly made bar. The fixture's `status` still
    // means the earlier screen's bar, so the new one is fetched here.
    ProbeScreen* next = showProbe(true);
    StatusLayer* bar = next->GetStatusLayer();
    auto* generation = dynamic_cast<engine::Label*>(bar->getChildByTag(StatusLayer::TAG_GENERATION));
    ASSERT_NE(generation, nullptr);
    EXPECT_EQ(generation->getString(), "3" + text("GENERATION"));
    std::vector<engine::Vec2> marks;
    for (engine::Node* child : bar->getChildren()) {
        // Picks out the marks by place: y = 935 and left of x = 100. Three clears give three
        // marks, 12 apart from right to left, and the comparison also fixes the order in which
        // they were added.
        if (child->getPositionY() == 960 - 25 && child->getPositionX() < 100)
            marks.push_back(child->getPosition());
    }
    EXPECT_EQ(marks, (std::vector<engine::Vec2>{{75, 935}, {63, 935}, {51, 935}}));
}

TEST_F(StatusBarTest, ADestroyedBarStopsListening) {
    show(ButtonScreen::create());  // the probe screen and its bar go away
    stepFrames(2);
    // Posts a refresh. The test passes if this returns normally; a bar still registered after its
    // destruction would be called here.
    GameState::getGame()->AddPlayerGold(10);  // must not reach the old bar
    SUCCEED();
}

}  // namespace
