/*
 * Sends touches and back key presses straight to the input functions and checks which layers hear
 * them, and in what order. Layers write into one shared log string, which take() reads and
 * empties, so an expectation covers what happened since the previous take(). A layer is asked with
 * onTouchBegan; returning true claims that finger, and its later phases then go to the claimers.
 * Hooks on the layers let a test change the scene in the middle of delivery.
 */
#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;
using input::TouchPhase;

namespace enginetest {
namespace {

// A touch layer that claims what lies in its rectangle and logs what it gets.
class Pad : public Layer {
public:
    // The new layer is autoreleased, so it must be added to a parent or held by a RefPtr before a
    // frame runs and the pool lets go.
    static Pad* create(std::string* log, const std::string& name, Rect area = Rect(0, 0, 640, 960)) {
        auto* p = new Pad(log, name, area);
        p->autorelease();
        p->setTouchEnabled(true);
        return p;
    }
    bool onTouchBegan(Touch* t) override {
        // Logged before the answer is known, so a layer that declines still shows in the log as
        // having been asked.
        note("began", t);
        if (onBegan) onBegan();
        return area_.containsPoint(t->getLocation());
    }
    void onTouchMoved(Touch* t) override { note("moved", t); }
    void onTouchEnded(Touch* t) override {
        note("ended", t);
        if (onEnded) onEnded();
    }
    void onTouchCancelled(Touch* t) override { note("cancelled", t); }
    // Optional hooks, run after the event is logged; empty ones are skipped.
    std::function<void()> onBegan, onEnded;

private:
    Pad(std::string* log, std::string name, Rect area) : log_(log), name_(std::move(name)), area_(area) {}
    // Finger 0 beginning on the layer named front adds "front.began0 ", with a space to end the
    // entry.
    void note(const char* what, Touch* t) { *log_ += name_ + "." + what + std::to_string(t->getId()) + " "; }
    // Borrowed from the test, which must keep the string alive as long as the layer can get
    // events.
    std::string* log_;
    std::string name_;
    Rect area_;
};

class TouchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = Scene::create();
        director().runWithScene(scene_);
    }
    // Both phases arrive with no frame between them.
    static void tap(int id, Vec2 at) {
        input::touch(id, TouchPhase::Began, at);
        input::touch(id, TouchPhase::Ended, at);
    }
    std::string take() {
        // Swapping with an empty string hands out the log and clears it in one step.
        std::string out;
        out.swap(log_);
        return out;
    }
    Scene* scene_ = nullptr;
    std::string log_;
};

TEST_F(TouchTest, LowerPriorityGoesFirstAndASwallowingClaimStopsTheRest) {
    Pad* front = Pad::create(&log_, "front", Rect(0, 0, 100, 100));
    Pad* back = Pad::create(&log_, "back");
    back->setTouchPriority(5);
    scene_->addChild(back);
    scene_->addChild(front);
    // One priority is set before the layer joins the scene and one after, so a change on stage has
    // to reorder the handlers too.
    front->setTouchPriority(-10);
    tap(0, Vec2(50, 50));
    EXPECT_EQ(take(), "front.began0 front.ended0 ");
    tap(0, Vec2(300, 300));  // front declines, back claims
    EXPECT_EQ(take(), "front.began0 back.began0 back.ended0 ");

    front->setSwallowsTouches(false);
    tap(0, Vec2(50, 50));
    // Both layers claimed the finger, so both hear it end, in the same order as they were asked.
    EXPECT_EQ(take(), "front.began0 back.began0 front.ended0 back.ended0 ");
}

TEST_F(TouchTest, AtEqualPriorityTheLayerDrawnOnTopGoesFirst) {
    Pad* low = Pad::create(&log_, "low");
    Pad* high = Pad::create(&log_, "high");
    Pad* middle = Pad::create(&log_, "mid");
    // Added in an order that differs from the drawing order, so the result cannot come from the
    // order of adding.
    scene_->addChild(high, 10);
    scene_->addChild(low, 0);
    Layer* holder = Layer::create();
    scene_->addChild(holder, 5);
    // The middle layer keeps the default order within its holder; it is the holder's 5 that places
    // it between 0 and 10.
    holder->addChild(middle);
    tap(0, Vec2(1, 1));
    EXPECT_EQ(take(), "high.began0 high.ended0 ");
    high->setVisible(false);  // hidden layers get nothing
    tap(0, Vec2(1, 1));
    EXPECT_EQ(take(), "mid.began0 mid.ended0 ");
    holder->setVisible(false);  // nor do layers under a hidden parent
    tap(0, Vec2(1, 1));
    EXPECT_EQ(take(), "low.began0 low.ended0 ");
}

TEST_F(TouchTest, EachFingerIsClaimedOnItsOwn) {
    Pad* left = Pad::create(&log_, "L", Rect(0, 0, 320, 960));
    Pad* right = Pad::create(&log_, "R", Rect(320, 0, 320, 960));
    scene_->addChild(left);
    scene_->addChild(right);
    input::touch(1, TouchPhase::Began, Vec2(100, 100));  // held on the left
    // The right pad was added last and so is on top: it is asked first, declines x = 100, and the
    // left pad claims.
    EXPECT_EQ(take(), "R.began1 L.began1 ");
    tap(2, Vec2(500, 100));  // a second finger taps the right
    // The left pad is not asked, as the right one swallows finger 2, and its hold on finger 1 is
    // undisturbed.
    EXPECT_EQ(take(), "R.began2 R.ended2 ");
    input::touch(1, TouchPhase::Moved, Vec2(110, 120));
    input::touch(1, TouchPhase::Ended, Vec2(110, 120));
    EXPECT_EQ(take(), "L.moved1 L.ended1 ");
    input::touch(7, TouchPhase::Moved, Vec2(1, 1));  // never began: nobody hears it
    EXPECT_EQ(take(), "");
}

TEST_F(TouchTest, TouchesKnowWhereTheyStartedAndWereLast) {
    // Claims any touch and keeps the three positions seen at the latest move.
    struct Tracker : Layer {
        Vec2 start, previous, location;
        bool onTouchBegan(Touch*) override { return true; }
        void onTouchMoved(Touch* t) override {
            start = t->getStartLocation();
            previous = t->getPreviousLocation();
            location = t->getLocation();
        }
    };
    auto* tracker = new Tracker();
    tracker->autorelease();
    tracker->setTouchEnabled(true);
    scene_->addChild(tracker);
    input::touch(0, TouchPhase::Began, Vec2(10, 10));
    input::touch(0, TouchPhase::Moved, Vec2(20, 15));
    input::touch(0, TouchPhase::Moved, Vec2(30, 40));
    EXPECT_EQ(tracker->start, Vec2(10, 10));
    // After the second move the previous position is that of the first move, while the start stays
    // where the finger came down.
    EXPECT_EQ(tracker->previous, Vec2(20, 15));
    EXPECT_EQ(tracker->location, Vec2(30, 40));
}

TEST_F(TouchTest, HandlersChangedDuringDeliveryTakeEffectAfterwards) {
    Pad* first = Pad::create(&log_, "first");
    Pad* second = Pad::create(&log_, "second");
    // Without this the first layer would swallow the touch and the second would be skipped for
    // that reason, not because it was removed.
    first->setSwallowsTouches(false);
    scene_->addChild(second);
    scene_->addChild(first);  // on top
    Pad* late = Pad::create(&log_, "late");
    first->onBegan = [&] {
        second->removeFromParent();   // not yet asked: skipped, and freed safely
        scene_->addChild(late, 100);  // joins after this touch
    };
    input::touch(0, TouchPhase::Began, Vec2(5, 5));
    EXPECT_EQ(take(), "first.began0 ");
    first->onBegan = nullptr;
    input::touch(0, TouchPhase::Ended, Vec2(5, 5));
    EXPECT_EQ(take(), "first.ended0 ");
    tap(1, Vec2(5, 5));
    // At order 100 the late layer is on top and swallows the tap, so the first layer is not asked.
    EXPECT_EQ(take(), "late.began1 late.ended1 ");
}

TEST_F(TouchTest, AHandlerMayRemoveItselfWhenTheTouchEnds) {
    Pad* popup = Pad::create(&log_, "popup");
    scene_->addChild(popup);
    popup->onEnded = [&] { popup->removeFromParent(); };
    frames(1);  // the pool lets go: the scene holds the only reference
    // The hook drops the last reference while the layer's own onTouchEnded is still running, so
    // delivery has to keep the layer alive until the handler returns.
    tap(0, Vec2(1, 1));
    EXPECT_EQ(take(), "popup.began0 popup.ended0 ");
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    tap(0, Vec2(1, 1));
    EXPECT_EQ(take(), "");
}

TEST_F(TouchTest, ALayerTakesTouchesOnlyWhileOnStage) {
    // Held here because the pad spends part of the test without a parent.
    RefPtr<Pad> pad(Pad::create(&log_, "pad"));
    tap(0, Vec2(1, 1));
    scene_->addChild(pad.get());
    tap(0, Vec2(1, 1));
    pad->setTouchEnabled(false);
    tap(0, Vec2(1, 1));
    pad->setTouchEnabled(true);
    pad->removeFromParent();
    tap(0, Vec2(1, 1));
    // One tap of four is heard. The others came before adding, while disabled, and after removal,
    // when being enabled is not enough.
    EXPECT_EQ(take(), "pad.began0 pad.ended0 ");
}

TEST_F(TouchTest, RemovingAClaimerMidTouchDropsItsClaim) {
    RefPtr<Pad> pad(Pad::create(&log_, "pad"));
    scene_->addChild(pad.get());
    input::touch(3, TouchPhase::Began, Vec2(1, 1));
    pad->removeFromParent();
    EXPECT_EQ(director().touchDispatcher().activeTouches(), 1u);  // held, claimed by nobody now
    // The finger is still tracked until it lifts; its end reaches no layer but clears the entry.
    input::touch(3, TouchPhase::Ended, Vec2(1, 1));
    EXPECT_EQ(take(), "pad.began3 ");
    EXPECT_EQ(director().touchDispatcher().activeTouches(), 0u);
}

TEST_F(TouchTest, NewTouchesAreIgnoredDuringAFade) {
    Scene* next = Scene::create();
    next->addChild(Pad::create(&log_, "next"));
    scene_->addChild(Pad::create(&log_, "old"));
    director().replaceScene(TransitionFade::create(0.5f, next));
    // Starts the fade, so the tap lands while both scenes are involved; neither pad hears it.
    frames(1);
    tap(0, Vec2(1, 1));
    EXPECT_EQ(take(), "");
    // Thirty frames are the fade's half second, after which the new scene takes touches.
    frames(30);
    tap(0, Vec2(1, 1));
    EXPECT_EQ(take(), "next.began0 next.ended0 ");
}

// --- the back key ------------------------------------------------------------

class BackLayer : public Layer {
public:
    // Autoreleased like a pad, and listening for the back key from the start.
    static BackLayer* create(std::string* log, const std::string& name) {
        auto* l = new BackLayer(log, name);
        l->autorelease();
        l->setKeypadEnabled(true);
        return l;
    }
    void keyBackClicked() override {
        *log_ += name_ + " ";
        // Runs after the name is logged, so the log shows the call even if the hook alters the
        // scene.
        if (onBack) onBack();
    }
    std::function<void()> onBack;

private:
    BackLayer(std::string* log, std::string name) : log_(log), name_(std::move(name)) {}
    std::string* log_;
    std::string name_;
};

TEST_F(TouchTest, TheBackKeyReachesKeypadLayersTopMostFirstOnceEach) {
    BackLayer* bottom = BackLayer::create(&log_, "bottom");
    BackLayer* top = BackLayer::create(&log_, "top");
    BackLayer* off = BackLayer::create(&log_, "off");
    off->setKeypadEnabled(false);
    scene_->addChild(bottom, 0);
    scene_->addChild(top, 1);
    // The disabled layer is drawn on top, so it would be first in the log if it were asked.
    scene_->addChild(off, 2);
    top->onBack = [&] { bottom->removeFromParent(); };  // removed before its turn: skipped
    input::backKey();
    EXPECT_EQ(take(), "top ");
    // The hook runs again on a layer that already has no parent. No frame has run since, so the
    // pool still holds that layer.
    input::backKey();
    EXPECT_EQ(take(), "top ");
}

}  // namespace
}  // namespace enginetest
