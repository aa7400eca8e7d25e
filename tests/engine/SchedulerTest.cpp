/*
 * Drives timers by hand and counts their calls. The fixture runs a scene with one node; tests hang
 * callbacks on it, or on nodes of their own, then advance time with frames() for fixed steps or
 * mainLoop() for a step of chosen length. Callbacks count into captured locals, which the
 * expectations read between steps.
 */
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace enginetest {
namespace {

class SchedulerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = Scene::create();
        director().runWithScene(scene_);
        node_ = Node::create();
        scene_->addChild(node_);
    }
    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

TEST_F(SchedulerTest, AnIntervalFiresOnTheFrameItIsDueWithoutDrifting) {
    std::vector<std::uint64_t> firedOn;
    node_->schedule(
        [&](float dt) {
            // A repeating timer is handed its interval, not the time of the frame it fires in.
            EXPECT_FLOAT_EQ(dt, 0.1f);
            firedOn.push_back(director().frameCount());
        },
        0.1f, "tenth");
    frames(5);
    EXPECT_TRUE(firedOn.empty());
    frames(1);
    ASSERT_EQ(firedOn.size(), 1u);
    EXPECT_EQ(firedOn[0], 6u);
    // Six frames make a tenth of a second, so 600 frames give 100 calls. An accumulated sum
    // falling just short of 0.1 would push a call to the next frame.
    frames(600 - 6);
    EXPECT_EQ(firedOn.size(), 100u);  // ten seconds, no frame lost to rounding
    EXPECT_EQ(firedOn.back(), 600u);
}

TEST_F(SchedulerTest, ALongFrameCatchesUpAndKeepsTheRemainder) {
    int calls = 0;
    node_->schedule([&](float) { ++calls; }, 0.1f, "t");
    // Three whole intervals fit in 0.35, so one frame makes three calls.
    director().mainLoop(0.35f);
    EXPECT_EQ(calls, 3);
    director().mainLoop(0.05f);  // 0.05 left over + 0.05
    EXPECT_EQ(calls, 4);
}

TEST_F(SchedulerTest, UpdateRunsEveryFrameWithTheFrameTime) {
    struct Ticker : Node {
        float total = 0;
        int calls = 0;
        void update(float dt) override {
            total += dt;
            ++calls;
        }
    };
    auto* ticker = new Ticker();
    ticker->autorelease();
    scene_->addChild(ticker);
    ticker->scheduleUpdate();
    ticker->scheduleUpdate();  // once is enough
    frames(3);
    director().mainLoop(0.5f);
    EXPECT_EQ(ticker->calls, 4);
    // The long frame arrives as one update of 0.5, not split into steps.
    EXPECT_FLOAT_EQ(ticker->total, 3 * kFrame + 0.5f);
    ticker->unscheduleUpdate();
    frames(1);
    EXPECT_EQ(ticker->calls, 4);
}

TEST_F(SchedulerTest, TimersPauseOffStageAndDieWithCleanup) {
    // Keeps the node alive while no parent holds it.
    RefPtr<Node> node(node_);
    int calls = 0;
    node_->schedule([&](float) { ++calls; }, 0, "frame");
    node_->removeFromParent(false);
    frames(5);
    EXPECT_EQ(calls, 0);
    scene_->addChild(node_);
    // The five frames spent off stage are not made up: two calls, not seven.
    frames(2);
    EXPECT_EQ(calls, 2);
    node_->removeFromParent(true);
    scene_->addChild(node_);
    frames(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceAndAKeyIsReplaced) {
    int once = 0, first = 0, second = 0;
    node_->scheduleOnce([&](float) { ++once; }, 0.5f, "once");
    node_->schedule([&](float) { ++first; }, 0, "k");
    node_->schedule([&](float) { ++second; }, 0, "k");
    // Four times the 0.5 second delay, so a repeating timer would show.
    frames(120);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(node_->isScheduled("once"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 120);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndRemoveDuringTheTick) {
    Node* other = Node::create();
    scene_->addChild(other);
    int otherCalls = 0, selfCalls = 0, added = 0;
    node_->schedule(
        [&](float) {
            ++selfCalls;
            // The callback drops its own timer and then goes on using its captures, so the
            // function object must outlive the call.
            node_->unschedule("self");
            other->unschedule("other");                            // not yet called this frame: skipped
            node_->schedule([&](float) { ++added; }, 0, "added");  // first runs next frame
            node_->removeFromParent();                             // and the node goes away
        },
        0, "self");
    other->schedule([&](float) { ++otherCalls; }, 0, "other");
    frames(3);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(otherCalls, 0);
    EXPECT_EQ(added, 0);  // removal cleaned the node's timers before they ran
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace enginetest
