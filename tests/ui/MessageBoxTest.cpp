// The modal message box: what it posts, in which order, and that it puts the
// screen underneath back exactly as it found it.
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "tests/ui/TestScreens.h"
#include "tests/ui/UiFixture.h"
#include "ui/CustomMessageBox.h"
#include "ui/ScrollLayer.h"

namespace {

// A touch layer over the lower half that counts the touches it takes.
class TouchCounter : public engine::Layer {
public:
    // The new layer is autoreleased, so the caller must add it to a parent before the pool is
    // emptied or it is gone.
    static TouchCounter* create() {
        auto* layer = new TouchCounter();
        layer->autorelease();
        layer->setTouchEnabled(true);
        return layer;
    }
    // Returning true claims the touch. A touch is counted when it begins, whatever happens to it
    // later.
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// Sets up a screen with a working button, a button that is already disabled and a touch layer, so
// a box has three different states to save and restore.
class MessageBoxTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        screen = ButtonScreen::create();
        idle = engine::MenuItem::create();
        // A box that simply enabled everything on closing would switch this one on; the tests use
        // it to tell restoring from enabling.
        idle->setEnabled(false);
        screen->menu->addChild(idle);
        counter = TouchCounter::create();
        screen->addChild(counter, -1);
        show(screen);
        // Records each answer in order, together with the state of the button at that very moment.
        // Checking the button only after the tap could not show whether the answer came before or
        // after the screen was switched on.
        engine::NotificationCenter::instance().addObserver(this, "ASK", [this](const std::string& answer) {
            answers.push_back(answer);
            if (answer == "POPUP") buttonEnabledAtPopup = screen->button->isEnabled();
            buttonEnabledWhenAnswered = screen->button->isEnabled();
        });
    }
    void TearDown() override {
        // The observer captures this fixture and reads its screen, so it must go before the base
        // class takes things down.
        engine::NotificationCenter::instance().removeAllObservers(this);
        UiFixture::TearDown();
    }
    // The frame stepped here lets the box enter the screen, so POPUP has already been recorded
    // when this returns.
    CustomMessageBox* open(CustomMessageBox::BoxType type) {
        CustomMessageBox* box = CustomMessageBox::create(type, "Quit?", "ASK");
        box->setPosition(0, 0);
        screen->addChild(box, 100);
        stepFrames(1);
        return box;
    }

    ButtonScreen* screen = nullptr;
    engine::MenuItem* idle = nullptr;  // disabled before any box opens
    TouchCounter* counter = nullptr;
    std::vector<std::string> answers;
    // Both flags start at the opposite of what the tests expect, so a notice that never arrives
    // fails the test.
    bool buttonEnabledWhenAnswered = true;
    bool buttonEnabledAtPopup = false;
};

TEST_F(MessageBoxTest, EachButtonGivesItsAnswerAfterThePopupNotice) {
    struct Case {
        CustomMessageBox::BoxType type;
        float x;
        const char* answer;
    } const cases[] = {
        {CustomMessageBox::BOX_OK, 320, "CLOSE"},
        {CustomMessageBox::BOX_YES_NO, 220, "OK"},
        {CustomMessageBox::BOX_YES_NO, 420, "CANCEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The fixture lives through all three cases, so old answers would spoil the exact
        // comparison below.
        answers.clear();
        CustomMessageBox* box = open(c.type);
        // The tap removes the box from its parent; without this reference getParent() could be
        // called on a freed box.
        engine::RefPtr<CustomMessageBox> keep(box);
        EXPECT_EQ(answers, std::vector<std::string>{"POPUP"});
        EXPECT_TRUE(buttonEnabledAtPopup) << "POPUP comes before the screen is switched off";
        tap(c.x, 420);
        EXPECT_EQ(answers, (std::vector<std::string>{"POPUP", c.answer}));
        EXPECT_EQ(box->getParent(), nullptr);
        tap(c.x, 420);  // the box is gone: no second answer
        EXPECT_EQ(answers.size(), 2u);
    }
}

TEST_F(MessageBoxTest, WhileOpenNothingUnderneathReactsAndAfterwardsAllIsAsBefore) {
    open(CustomMessageBox::BOX_YES_NO);
    tap(320, 480);  // the screen's button
    tap(320, 150);  // the touch layer
    EXPECT_EQ(screen->taps, 0);
    EXPECT_EQ(counter->touches, 0);

    tap(420, 420);  // NO
    EXPECT_FALSE(buttonEnabledWhenAnswered) << "the answer must arrive before the screen is switched on";
    EXPECT_TRUE(screen->button->isEnabled());
    EXPECT_FALSE(idle->isEnabled()) << "a button disabled before the box stays disabled";
    EXPECT_TRUE(counter->isTouchEnabled());
    // The same two points as before the answer. That they count now proves the earlier taps missed
    // because of the box and not because of their position.
    tap(320, 480);
    tap(320, 150);
    EXPECT_EQ(screen->taps, 1);
    EXPECT_EQ(counter->touches, 1);
}

TEST_F(MessageBoxTest, AnObserverMayLeaveTheScreenAtOnce) {
    // Uses the address of answers as a second observer key, so it can be removed without touching
    // the fixture's own observer, which is registered under this.
    engine::NotificationCenter::instance().addObserver(&answers, "ASK", [](const std::string& answer) {
        // Replaces the scene from inside the notice, while the box is still in the middle of
        // answering the tap.
        if (answer == "OK") engine::Director::instance().replaceScene(engine::Scene::create());
    });
    open(CustomMessageBox::BOX_YES_NO);
    tap(220, 420);
    stepFrames(2);
    EXPECT_EQ(answers.back(), "OK");
    engine::NotificationCenter::instance().removeAllObservers(&answers);
}

TEST_F(MessageBoxTest, ABoxOpenedWhileTheScreenFadesInStillHoldsItOnceTheFadeEnds) {
    // Boxes can open from a delayed call (an import answer) while a fade runs.
    ButtonScreen* next = ButtonScreen::create();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(next);
    // Half a second is far longer than the two frames stepped next, so the box is sure to be added
    // during the fade; the assertion after them guards that premise.
    engine::Director::instance().replaceScene(engine::TransitionFade::create(0.5f, scene));
    stepFrames(2);
    ASSERT_TRUE(engine::Director::instance().isInTransition());
    // Does not use open(), which would put the box on the fixture's first screen.
    CustomMessageBox* box = CustomMessageBox::create(CustomMessageBox::BOX_OK, "Import?", "ASK");
    next->addChild(box, 100);
    settle();
    ASSERT_FALSE(engine::Director::instance().isInTransition());
    // The end of the fade must not switch the new screen's touches back on under the open box.
    tap(320, 480);
    EXPECT_EQ(next->taps, 0);
    tap(320, 420);  // OK
    EXPECT_EQ(answers.back(), "CLOSE");
    tap(320, 480);
    EXPECT_EQ(next->taps, 1);
}

TEST_F(MessageBoxTest, AButtonRemovedWhileTheBoxIsOpenIsStillSafeToRestore) {
    open(CustomMessageBox::BOX_OK);
    // The box saved this button's state when it opened and still has to deal with it on closing,
    // although the screen has let go of it. Do not use idle after this line.
    idle->removeFromParent(true);
    stepFrames(1);
    tap(320, 420);
    EXPECT_EQ(answers.back(), "CLOSE");
}

}  // namespace

// A screen that records its own end, to see whether anything still holds it.
class WatchedScreen : public engine::Layer {
public:
    // The flag must outlive the screen, because the destructor writes through the pointer.
    static WatchedScreen* create(bool* gone) {
        auto* layer = new WatchedScreen(gone);
        layer->autorelease();
        return layer;
    }
    ~WatchedScreen() override { *gone_ = true; }

private:
    explicit WatchedScreen(bool* gone) : gone_(gone) {}
    bool* gone_;
};

TEST_F(MessageBoxTest, AScreenLeftWithItsBoxStillOpenIsFreed) {
    bool gone = false;
    WatchedScreen* watched = WatchedScreen::create(&gone);
    show(watched);
    // A notice name of its own keeps the fixture's ASK observer out of this: that one reads the
    // first screen, which show() has just replaced.
    CustomMessageBox* box = CustomMessageBox::create(CustomMessageBox::BOX_YES_NO, "Import?", "LEFT_OPEN");
    watched->addChild(box, 100);
    stepFrames(1);
    // Nobody answers the box, so its normal closing never runs and cannot be what releases the
    // screen. The screen pointer must not be used from here on.
    engine::Director::instance().replaceScene(engine::Scene::create());
    stepFrames(3);
    EXPECT_TRUE(gone) << "the box's saved states kept the old screen alive";
}

namespace {

TEST_F(MessageBoxTest, AskRunsItsActionOnYesOnlyOnceTheScreenIsSwitchedBackOn) {
    struct Case {
        const char* what;
        float x;  // 0: the back key
        bool acts;
    } const cases[] = {{"YES", 220, true}, {"NO", 420, false}, {"the back key", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int acted = 0;
        bool buttonOnWhenActing = false;
        ASSERT_NE(CustomMessageBox::Ask(screen, "Sell?", "ASK",
                                        [&] {
                                            ++acted;
                                            buttonOnWhenActing = screen->button->isEnabled();
                                        }),
                  nullptr);
        // The refused question must not leave its action behind either: if it did, YES would count
        // 2 and not 1.
        EXPECT_EQ(CustomMessageBox::Ask(screen, "Sell?", "ASK", [&] { ++acted; }), nullptr)
            << "one question at a time";
        stepFrames(1);
        if (c.x > 0) {
            tap(c.x, 420);
        } else {
            backKey();
        }
        EXPECT_EQ(acted, c.acts ? 1 : 0);
        // For NO and the back key the flag keeps its initial false, so one comparison covers all
        // three cases.
        EXPECT_EQ(buttonOnWhenActing, c.acts) << "the action may leave the screen or rebuild it";
        // No box may be left over, or the next case's first question would be refused.
        EXPECT_EQ(CustomMessageBox::OpenOn(screen), nullptr);
        EXPECT_TRUE(screen->button->isEnabled());
    }
}

}  // namespace
