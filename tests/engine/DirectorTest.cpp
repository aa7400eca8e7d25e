/*
 * Steps the director through scene changes, resets and queued tasks, and compares what happened
 * with an expected order. Scenes write each life-cycle hook and their own destruction into a
 * journal owned by the fixture. A typical test requests a change, steps frames, then calls take(),
 * which returns the entries since the last call and clears them. The order inside those strings is
 * the contract being tested: who exits first, who is cleaned up and when a scene dies.
 */
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace enginetest {
namespace {

// A scene that writes its life cycle into a journal shared by the test.
class JournalScene : public Scene {
public:
    // The scene is handed to the frame's pool, so it dies at the end of that frame unless someone
    // retains it, as the director does.
    static JournalScene* create(std::vector<std::string>* journal, const std::string& name) {
        auto* s = new JournalScene(journal, name);
        s->autorelease();
        return s;
    }
    void onEnter() override {
        // In every hook the note is written before the base class acts, so the entry comes ahead
        // of whatever the base call sets off.
        note("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("ready");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Scene::cleanup();
    }
    ~JournalScene() override { note("dead"); }

private:
    JournalScene(std::vector<std::string>* journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void note(const std::string& what) { journal_->push_back(name_ + ":" + what); }
    // Not owned. The vector must outlive each scene that points to it, because even the destructor
    // writes to it.
    std::vector<std::string>* journal_;
    std::string name_;
};

class DirectorTest : public EngineTest {
protected:
    JournalScene* scene(const std::string& name) { return JournalScene::create(&journal_, name); }
    // Every entry is followed by a space, the last one too, which is why the expected strings end
    // in one.
    std::string take() {
        std::string out;
        for (const std::string& line : journal_) out += line + " ";
        journal_.clear();
        return out;
    }
    std::vector<std::string> journal_;
};

TEST_F(DirectorTest, AutoreleasedObjectsDieAtTheEndOfTheFrameUnlessRetained) {
    std::vector<std::string> dead;
    struct Mortal : Node {
        std::vector<std::string>* dead;
        const char* name;
        Mortal(std::vector<std::string>* d, const char* n) : dead(d), name(n) {}
        ~Mortal() override { dead->push_back(name); }
    };
    (new Mortal(&dead, "loose"))->autorelease();
    // Creation and retain() make two references. The pool drops one at the end of the frame, so
    // "kept" outlives it.
    auto* kept = new Mortal(&dead, "kept");
    kept->autorelease();
    kept->retain();
    EXPECT_TRUE(dead.empty());
    frames(1);
    EXPECT_EQ(dead, (std::vector<std::string>{"loose"}));
    // This gives up the last reference, and the object dies inside the call without waiting for a
    // frame.
    kept->release();
    EXPECT_EQ(dead.back(), "kept");
}

TEST_F(DirectorTest, ReplacePushAndPopWithoutFade) {
    director().runWithScene(scene("a"));
    EXPECT_EQ(take(), "a:enter a:ready ");
    director().pushScene(scene("b"));
    EXPECT_EQ(take(), "");  // requests wait for the next frame
    frames(1);
    // A pushed-over scene only exits. It gets no cleanup, because it stays on the stack and will
    // enter again.
    EXPECT_EQ(take(), "a:exit b:enter b:ready ");
    director().replaceScene(scene("c"));
    frames(1);
    EXPECT_EQ(take(), "b:exit b:cleanup b:dead c:enter c:ready ");
    // The replacement took b's place on top, so the stack holds a and c.
    EXPECT_EQ(director().sceneStackSize(), 2u);
    director().popScene();
    frames(1);
    EXPECT_EQ(take(), "c:exit c:cleanup c:dead a:enter a:ready ");
    LogCapture log;
    director().popScene();  // nothing below: ignored
    frames(1);
    EXPECT_EQ(log.count("no scene below"), 1);
    EXPECT_EQ(take(), "");
}

// b never runs: no hooks, just released with the frame's pool.
TEST_F(DirectorTest, AReplacedSceneThatNeverRanIsJustReleased) {
    director().runWithScene(scene("a"));
    take();
    director().replaceScene(scene("b"));
    // Both requests arrive before a frame has run, so the second takes the place of the first.
    director().replaceScene(scene("c"));
    frames(1);
    // a dies after c is ready because no frame has passed since its creation, and the pool still
    // holds a reference until this frame ends. A scene from an earlier frame dies straight after
    // its cleanup.
    EXPECT_EQ(take(), "a:exit a:cleanup c:enter c:ready a:dead b:dead ");
}

TEST_F(DirectorTest, ASceneChangeFromACallbackHappensNextFrame) {
    JournalScene* a = scene("a");
    director().runWithScene(a);
    Node* node = Node::create();
    a->addChild(node);
    bool afterwards = false;
    // The request is made in the middle of a frame, while a's own action is being stepped.
    // Switching at once would pull the scene away from under it.
    node->runAction(Sequence::create(CallFunc::create([&] { director().replaceScene(scene("b")); }),
                                     CallFunc::create([&] { afterwards = true; })));
    take();
    frames(1);
    EXPECT_TRUE(afterwards);  // the rest of the frame still ran on scene a
    EXPECT_EQ(take(), "");
    frames(1);
    EXPECT_EQ(take(), "a:exit a:cleanup a:dead b:enter b:ready ");
}

TEST_F(DirectorTest, DuringAFadeBothScenesExistAndReadyComesAtTheEnd) {
    JournalScene* a = scene("a");
    director().runWithScene(a);
    // This extra reference keeps a readable during the fade and parts its cleanup from its death,
    // which comes only with reset() below.
    RefPtr<Scene> watchA(a);
    take();
    JournalScene* b = scene("b");
    director().replaceScene(TransitionFade::create(0.5f, b));
    frames(1);
    // b has entered but is not ready, and a has not exited: both run while the fade lasts.
    EXPECT_EQ(take(), "b:enter ");
    EXPECT_TRUE(director().isInTransition());
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    // 1 + 28 frames are one short of the 30 that a 0.5 s fade takes, so nothing may have changed
    // yet.
    frames(28);
    EXPECT_EQ(take(), "");
    frames(1);  // 30 frames of 1/60 s
    EXPECT_EQ(take(), "a:exit a:cleanup b:ready ");
    EXPECT_EQ(director().runningScene(), b);
    EXPECT_FALSE(director().isInTransition());
    watchA.reset();
    EXPECT_EQ(take(), "a:dead ");
}

TEST_F(DirectorTest, PushAndPopWithFadeKeepTheSceneBelowAlive) {
    JournalScene* a = scene("a");
    director().runWithScene(a);
    take();
    director().pushScene(TransitionFade::create(0.2f, scene("b")));
    // A fade of 0.2 s takes 12 frames, and one more is allowed for.
    frames(13);
    EXPECT_EQ(take(), "b:enter a:exit b:ready ");  // a is not cleaned up: it waits below
    director().popSceneWithFade(0.2f);
    frames(13);
    // Popping is the mirror image, except that b leaves for good and so is cleaned up and
    // destroyed.
    EXPECT_EQ(take(), "a:enter b:exit b:cleanup b:dead a:ready ");
    EXPECT_EQ(director().runningScene(), a);
    EXPECT_EQ(director().sceneStackSize(), 1u);
}

TEST_F(DirectorTest, PoppingWhileAPushFadeRunsKeepsTheSceneBelowWhole) {
    // The scene below keeps its timer when it is popped back to before the
    // push has finished fading, plainly or through a fade of its own.
    for (bool popWithFade : {false, true}) {
        SCOPED_TRACE(popWithFade ? "pop with a fade" : "plain pop");
        // The second round needs an empty stack and no fade left over from the first.
        director().reset();
        JournalScene* a = scene("a");
        int ticks = 0;
        // An interval of 0 fires once per frame, which the count at the end relies on.
        a->schedule([&ticks](float) { ++ticks; }, 0, "tick");
        director().runWithScene(a);
        director().pushScene(TransitionFade::create(1, scene("b")));
        // Ten of the fade's 60 frames, so the pop falls in the middle of it. The check below is an
        // ASSERT because the rest would prove nothing without a running fade.
        frames(10);
        ASSERT_TRUE(director().isInTransition());
        if (popWithFade) {
            director().popSceneWithFade(0.2f);
        } else {
            director().popScene();
        }
        // Enough for the 12 frames of the pop's own fade.
        frames(20);
        take();
        EXPECT_EQ(director().runningScene(), a);
        EXPECT_FALSE(director().isInTransition());
        EXPECT_TRUE(a->isRunning());
        EXPECT_TRUE(a->isScheduled("tick"));
        // Being scheduled is not enough: a paused timer would be too. Three more frames must bring
        // three more ticks.
        int before = ticks;
        frames(3);
        EXPECT_EQ(ticks, before + 3);
    }
}

TEST_F(DirectorTest, ANewChangeDuringAFadeEndsBothOfItsScenes) {
    director().runWithScene(scene("a"));
    take();
    director().replaceScene(TransitionFade::create(1, scene("b")));
    frames(10);
    director().replaceScene(scene("c"));
    frames(1);
    // Only the presence of the entries is checked, so the order in which the two fading scenes end
    // is left open.
    std::string j = take();
    for (const char* expected : {"a:exit", "a:cleanup", "b:exit", "b:cleanup", "c:enter", "c:ready"})
        EXPECT_NE(j.find(expected), std::string::npos) << expected << " in " << j;
    frames(1);
    EXPECT_EQ(director().runningScene()->isRunning(), true);
    EXPECT_FALSE(director().isInTransition());
}

TEST_F(DirectorTest, AFadeRefusesBadScenes) {
    LogCapture log;
    EXPECT_EQ(TransitionFade::create(0.5f, nullptr), nullptr);
    // A fade can't be the target of another fade.
    EXPECT_EQ(TransitionFade::create(0.5f, TransitionFade::create(0.5f, Scene::create())), nullptr);
    director().replaceScene(nullptr);
    // Only the two refused fades are counted. The null replacement just has to be survived.
    EXPECT_EQ(log.count("TransitionFade"), 2);
}

TEST_F(DirectorTest, ResetEndsEverySceneAndRestoresDefaults) {
    director().runWithScene(scene("a"));
    director().pushScene(scene("b"));
    frames(1);
    // Size and animation are moved off their defaults so that the checks below can tell a reset
    // from no change.
    director().setDesignSize(Size(320, 480));
    director().stopAnimation();
    take();
    director().reset();
    std::string j = take();
    EXPECT_NE(j.find("b:exit"), std::string::npos);
    // a waits below b and is not running, yet the reset must destroy it as well.
    EXPECT_NE(j.find("a:dead"), std::string::npos);
    EXPECT_NE(j.find("b:dead"), std::string::npos);
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(director().winSize(), Size(640, 960));
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(director().frameCount(), 0u);
    EXPECT_EQ(director().scheduler().count(), 0u);
    EXPECT_EQ(director().actionManager().count(), 0u);
}

TEST_F(DirectorTest, SettingsRefuseNonsense) {
    LogCapture log;
    director().setAnimationInterval(0);
    director().setDesignSize(Size(0, 960));
    EXPECT_DOUBLE_EQ(director().animationInterval(), 1.0 / 60);
    EXPECT_EQ(director().designSize(), Size(640, 960));
    // Each refused setting logs one line and leaves the old value in force.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(DirectorTest, TasksFromOtherThreadsRunOnTheMainThreadNextFrameInOrder) {
    director().runWithScene(scene("a"));
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::thread host([&] {
        // `i` is captured by value because the loop is over by the time the tasks run.
        for (int i = 0; i < 3; ++i)
            director().runOnMainThread([&, i] {
                ran.push_back(i);
                threads.push_back(std::this_thread::get_id());
                // A task queued by a task waits for the frame after.
                if (i == 2) director().runOnMainThread([&] { ran.push_back(9); });
            });
    });
    // Joining before the first frame means all three tasks are queued by then, and the vectors are
    // never touched by two threads at once.
    host.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs on the caller's thread";
    frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(threads, std::vector<std::thread::id>(3, mainThread));
    frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 9}));

    // If this task survived the reset, -1 would be the last entry after the next frame.
    director().runOnMainThread([&] { ran.push_back(-1); });
    director().reset();
    frames(1);
    EXPECT_EQ(ran.back(), 9) << "a reset drops the tasks still waiting";
}

}  // namespace
}  // namespace enginetest
