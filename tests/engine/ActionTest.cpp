/*
 * Runs actions on a node in a live scene, steps the director by hand and compares the node's state
 * and the number of running actions with worked-out values. A test attaches an action with
 * runAction(), and nothing moves until frames() steps 1/60 s at a time or mainLoop() takes one
 * step of a chosen length. Frame counts therefore stand for durations: 30 frames are half a
 * second. Later tests change the set of actions from inside a callback, where the engine is still
 * stepping it.
 */
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace enginetest {
namespace {

// Each test starts with a running scene that holds one node. Both pointers are plain and keep
// nothing alive, so once a test has removed node_ from the scene it looks only at scene_ and the
// action manager.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = Scene::create();
        director().runWithScene(scene_);
        node_ = Node::create();
        scene_->addChild(node_);
    }
    // Frames until the node has no action left (at most `limit`).
    int framesUntilIdle(int limit = 1000) {
        // The count includes the frame in which the last action finishes, so a half-second action
        // gives 30. The limit keeps an endless action from hanging the test.
        int n = 0;
        while (node_->getNumberOfRunningActions() > 0 && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

TEST_F(ActionTest, MoveToLandsExactlyOnTheLastFrame) {
    // The way is 60 units on each axis, so 30 of the 60 frames lead to 10 + 30 = 40 and 10 - 30 =
    // -20.
    node_->setPosition(10, 10);
    node_->runAction(MoveTo::create(1.0f, Vec2(70, -50)));
    frames(30);
    EXPECT_NEAR(node_->getPositionX(), 40, 1e-3);
    EXPECT_NEAR(node_->getPositionY(), -20, 1e-3);
    // After 59 frames the action must still be there, and after the 60th it must be gone. Ending a
    // frame early or late fails one of the two counts.
    frames(29);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node_->getPosition(), Vec2(70, -50));  // exactly, not within rounding
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, IntervalActionsReachTheirEndValues) {
    // Plain function pointers are enough because the lambdas capture nothing. The casts give each
    // `make` the common return type that the pointer type requires.
    struct Case {
        const char* name;
        FiniteTimeAction* (*make)();
        void (*check)(Node*);
    };
    const Case cases[] = {
        {"ScaleTo", [] { return static_cast<FiniteTimeAction*>(ScaleTo::create(0.5f, 2, 3)); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 2);
             EXPECT_EQ(n->getScaleY(), 3);
         }},
        {"ScaleBy", [] { return static_cast<FiniteTimeAction*>(ScaleBy::create(0.5f, 0.5f)); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 0.5f); }},
        {"FadeOut", [] { return static_cast<FiniteTimeAction*>(FadeOut::create(0.5f)); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeTo", [] { return static_cast<FiniteTimeAction*>(FadeTo::create(0.5f, 64)); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 64); }},
        {"TintTo", [] { return static_cast<FiniteTimeAction*>(TintTo::create(0.5f, 255, 128, 128)); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 128, 128)); }},
        {"RotateBy", [] { return static_cast<FiniteTimeAction*>(RotateBy::create(0.5f, -360)); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -360); }},
        {"RotateTo the short way", [] { return static_cast<FiniteTimeAction*>(RotateTo::create(0.5f, 350)); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -10); }},
        {"MoveBy", [] { return static_cast<FiniteTimeAction*>(MoveBy::create(0.5f, Vec2(-5, 7))); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-5, 7)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one node, so every property is put back first. ScaleBy 0.5 on the 2 by 3
        // left by ScaleTo would otherwise end at 1 by 1.5.
        node_->setPosition(0, 0);
        node_->setScale(1);
        node_->setOpacity(255);
        node_->setColor(Color3B::white());
        // The RotateBy case leaves -360 behind. From 0, RotateTo 350 turns 10 degrees backwards
        // and the node then reads -10, not 350.
        node_->setRotation(0);
        node_->runAction(c.make());
        EXPECT_EQ(framesUntilIdle(), 30);
        c.check(node_);
    }
}

TEST_F(ActionTest, CompositeDurationsAddUp) {
    struct Case {
        const char* name;
        FiniteTimeAction* (*make)();
        float duration;
        int frames;
    };
    // The sums are 0.5 + 0.25 + 0 for the sequence, the longer of 0.5 and 1 for the spawn, 3 x 0.5
    // for the repeat and 0.5 + 5 x 0.1 for the nested one. Repeating zero times lasts no time but
    // still needs one frame to be stepped and dropped.
    const Case cases[] = {
        {"sequence",
         [] {
             return static_cast<FiniteTimeAction*>(Sequence::create(
                 DelayTime::create(0.5f), MoveBy::create(0.25f, Vec2(1, 0)), CallFunc::create([] {})));
         },
         0.75f, 45},
        {"spawn takes the longest",
         [] {
             return static_cast<FiniteTimeAction*>(
                 Spawn::create(DelayTime::create(0.5f), FadeOut::create(1.0f)));
         },
         1.0f, 60},
        {"repeat",
         [] {
             return static_cast<FiniteTimeAction*>(
                 Repeat::create(Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.25f)), 3));
         },
         1.5f, 90},
        {"nested",
         [] {
             return static_cast<FiniteTimeAction*>(Sequence::create(
                 Spawn::create(DelayTime::create(0.5f)), Repeat::create(DelayTime::create(0.1f), 5)));
         },
         1.0f, 60},
        {"repeat zero times",
         [] { return static_cast<FiniteTimeAction*>(Repeat::create(DelayTime::create(1), 0)); }, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FiniteTimeAction* action = c.make();
        EXPECT_FLOAT_EQ(action->getDuration(), c.duration);
        node_->runAction(action);
        // The frame count checks the time really taken, apart from what getDuration() reports. In
        // the nested case, time lost at each of the five repeats would show up here.
        EXPECT_EQ(framesUntilIdle(), c.frames);
    }
}

TEST_F(ActionTest, LeftoverTimeCarriesIntoTheNextActionOfASequence) {
    std::vector<float> xs;
    node_->runAction(
        Sequence::create(MoveTo::create(0.1f, Vec2(100, 0)), MoveTo::create(0.2f, Vec2(300, 0))));
    director().mainLoop(0.15f);  // 0.1 for the first, 0.05 into the second
    // 0.05 s is a quarter of the second move: 100 + 200 / 4 = 150. If the leftover were dropped,
    // the node would still stand at 100.
    EXPECT_NEAR(node_->getPositionX(), 150, 1e-2);
    // A step far longer than what remains must stop at the target instead of running past it.
    director().mainLoop(10);
    EXPECT_EQ(node_->getPositionX(), 300);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallbacksFireInOrderWithinOneLongFrame) {
    std::string order;
    node_->runAction(Sequence::create(CallFunc::create([&] { order += "a"; }), DelayTime::create(0.5f),
                                      CallFunc::create([&] { order += "b"; }), DelayTime::create(0.5f),
                                      CallFunc::create([&] { order += "c"; })));
    // The two delays make 1 s, so a single step of 2 s makes all three callbacks due. The string
    // shows that none is skipped, doubled or out of turn.
    director().mainLoop(2);
    EXPECT_EQ(order, "abc");
}

TEST_F(ActionTest, RepeatForeverKeepsGoingUntilStopped) {
    int calls = 0;
    Action* blink = node_->runAction(RepeatForever::create(
        Sequence::create(FadeOut::create(0.25f), FadeIn::create(0.25f), CallFunc::create([&] { ++calls; }))));
    blink->setTag(5);
    // 180 frames hold six rounds of 0.25 + 0.25 s. The callback takes no time, so it doesn't
    // stretch a round.
    frames(60 * 3);
    EXPECT_EQ(calls, 6);
    EXPECT_EQ(node_->getActionByTag(5), blink);
    node_->stopActionByTag(5);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
    // Another second without a new call shows that the action has really stopped and not just left
    // the count.
    frames(60);
    EXPECT_EQ(calls, 6);
}

TEST_F(ActionTest, RepeatForeverOfAnInstantRunsOncePerFrame) {
    int calls = 0;
    // A child without duration uses up no time, so the loop has to give way after one round per
    // step or the frame would never end.
    node_->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(10);
    EXPECT_EQ(calls, 10);
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnNode) {
    int after = 0;
    // The node goes away while its own sequence is still being stepped, so the engine must keep
    // both usable until that step returns.
    node_->runAction(Sequence::create(CallFunc::create([this] { node_->removeFromParent(); }),
                                      CallFunc::create([&] { ++after; })));
    frames(2);  // removal cleans up: the rest of the sequence never runs, nothing dangles
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(director().actionManager().count(), 0u);
}

TEST_F(ActionTest, ACallbackMayStopEveryActionOrRestartItsOwn) {
    Node* other = Node::create();
    scene_->addChild(other);
    // The callback stops the very spawn it belongs to and also an action whose turn in this frame
    // is still to come.
    node_->runAction(Spawn::create(CallFunc::create([&] {
                                       node_->stopAllActions();
                                       other->stopAllActions();
                                   }),
                                   MoveBy::create(1, Vec2(10, 0))));
    other->runAction(MoveBy::create(1, Vec2(10, 0)));  // stepped after the callback
    frames(1);
    EXPECT_EQ(director().actionManager().count(), 0u);
    // The position shows that the other node's move did not get even one step.
    EXPECT_EQ(other->getPosition(), Vec2(0, 0));

    int runs = 0;
    // The reference held here keeps the action alive between stopAction() and runAction(), when
    // the node no longer runs it. The lambda captures the pointer by reference because it is still
    // empty when the lambda is made.
    RefPtr<Action> again;
    again.reset(Sequence::create(CallFunc::create([&] {
        if (++runs < 3) {
            node_->stopAction(again.get());
            node_->runAction(again.get());
        }
    })));
    node_->runAction(again.get());
    // The first two runs restart the action from within its own step and the third lets it end, so
    // five frames leave the count at 3.
    frames(5);
    EXPECT_EQ(runs, 3);
}

TEST_F(ActionTest, ActionsStartNextFrameWhenAddedDuringTheUpdate) {
    Node* other = Node::create();
    scene_->addChild(other);
    // The new move must not be stepped in the frame that adds it. It stands at 0 after that frame
    // and needs its full 30 frames from there.
    node_->runAction(CallFunc::create([&] { other->runAction(MoveBy::create(0.5f, Vec2(30, 0))); }));
    frames(1);
    EXPECT_EQ(other->getPosition(), Vec2(0, 0));
    frames(30);
    EXPECT_EQ(other->getPosition(), Vec2(30, 0));
}

TEST_F(ActionTest, ReversesPlayBackwards) {
    FiniteTimeAction* forward = Sequence::create(MoveBy::create(0.5f, Vec2(40, 0)), ScaleBy::create(0.5f, 2));
    // Each half lasts 1 s, 120 frames together: the node goes 40 out and back, and its scale
    // doubles and halves again.
    node_->runAction(Sequence::create(forward, forward->reverse()));
    frames(120);
    EXPECT_NEAR(node_->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(node_->getScale(), 1, 1e-5);

    setLogEcho(false);
    LogCapture log;
    // MoveTo knows only its target and not where it came from, so it has no reverse. One such
    // member makes the whole sequence irreversible, and each of the two calls logs once.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(MoveTo::create(1, Vec2()))->reverse(), nullptr);
    EXPECT_EQ(log.count("cannot be played backwards"), 2);
}

TEST_F(ActionTest, ClonesRunIndependently) {
    Node* other = Node::create();
    scene_->addChild(other);
    FiniteTimeAction* move = MoveBy::create(0.5f, Vec2(10, 0));
    node_->runAction(move);
    // The clone is taken while the original is already running and must carry nothing of that run
    // with it.
    other->runAction(move->clone());
    LogCapture log;
    // The refused call must leave the clone alone: had both moves run on this node, it would end
    // at 20 and not at 10.
    other->runAction(move);  // one node at a time
    EXPECT_EQ(log.count("already running"), 1);
    frames(30);
    EXPECT_EQ(node_->getPosition(), Vec2(10, 0));
    EXPECT_EQ(other->getPosition(), Vec2(10, 0));
}

TEST_F(ActionTest, RemoveSelfAndNullMembers) {
    // A failed create() inside the sequence is skipped.
    node_->runAction(
        Sequence::create(DelayTime::create(0.1f), Repeat::create(nullptr, 2), RemoveSelf::create()));
    // The delay takes six frames, and the removal follows within the sixth because it needs no
    // time of its own.
    frames(6);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
}

}  // namespace
}  // namespace enginetest
