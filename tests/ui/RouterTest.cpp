// The scene router: request forms and their sticky arguments, failures and
// their log lines, disabling the old screen, push depth.
#include <functional>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "tests/ui/TestScreens.h"
#include "tests/ui/UiFixture.h"
#include "ui/SceneManager.h"

namespace {

using R = const SceneRequest&;

// Records what the latest builder call received. It is global because the builders are free
// functions; the fixture resets it before each test.
struct Built {
    int builds = 0;
    int id = -1;
    // The copy is shallow: its text pointers still lead to the strings of the request, so reading
    // them later gives the text as it is then. text1 is copied out below for that reason.
    SceneRequest request;
    std::string text1;  // read while the screen is built, as the file list does
} g_built;

// Every ID makes a separate function, so the recorded id proves which row of the router's table
// was used.
template <int ID>
engine::Scene* Probe(R request) {
    ++g_built.builds;
    g_built.id = ID;
    g_built.request = request;
    // A null pointer can't be turned into a std::string, so it is recorded as a visible word
    // instead.
    g_built.text1 = request.text1 ? *request.text1 : std::string("<null>");
    return Base::WrapInScene(ProbeScreen::create());
}

// Stands for a builder that is registered but fails, as opposed to a row that has none.
engine::Scene* Refuse(R) {
    return nullptr;
}

class RouterTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The record outlives a single test, so counts left from the previous one must be cleared
        // before any builder runs.
        g_built = Built();
        router().SetSceneBuilder(0, &Probe<0>);
        router().SetSceneBuilder(16, &Probe<16>);
        router().SetSceneBuilder(17, &Probe<17>);
        router().SetSceneBuilder(30, &Probe<30>);
        router().SetSceneBuilder(31, &Probe<31>);
        router().SetSceneBuilder(35, &Probe<35>);
        router().SetSceneBuilder(36, &Probe<36>);
        router().SetSceneBuilder(43, &Probe<43>);
        router().SetSceneBuilder(6, &Refuse);
        screen = ButtonScreen::create();
        // The scene is made by hand, as the tests compare running() with this very pointer to see
        // whether the router left it in place.
        start = engine::Scene::create();
        start->addChild(screen);
        runScene(start);
    }
    void TearDown() override {
        // The router is a singleton, so its rows would carry over into later tests. The push depth
        // carries over too, which is why it is checked here.
        for (int id = 0; id < SceneManager::SCENE_COUNT; ++id) router().SetSceneBuilder(id, nullptr);
        EXPECT_EQ(router().GetPushDepth(), 0) << "a test left a scene pushed";
        UiFixture::TearDown();
    }
    static SceneManager& router() { return *SceneManager::getInstance(); }
    static engine::Scene* running() { return engine::Director::instance().runningScene(); }

    ButtonScreen* screen = nullptr;
    engine::Scene* start = nullptr;
};

// The steps form one sequence: arguments that a request doesn't name keep the value of an earlier
// step, so moving or removing a step changes what the later ones must expect.
TEST_F(RouterTest, EachRequestFormStoresOnlyTheArgumentsItNames) {
    int a = 0, b = 0;
    const SceneManager::ReplaceEffect none = SceneManager::REPLACE_NONE;
    struct Step {
        const char* what;
        std::function<void()> request;
        int id;
        void* first;
        int int1, int2, int3;
        const char* text1;
        const char* text2;
    };
    // The first two steps clear what earlier tests may have left. Then 1, 2, 3 are stored; the
    // form with one int turns them into 7, 2, 3, and the final 0 into 0, 2, 3. That last case also
    // shows that a literal 0 is taken as an int and not as a null pointer.
    const Step steps[] = {
        {"reset the ints", [&] { router().NextScenePIII(36, &a, 0, 0, 0, none, 0.5f); }, 36, &a, 0, 0, 0,
         nullptr, nullptr},
        {"reset the texts", [&] { router().NextSceneSS(31, "", "", none, 0.5f); }, 31, nullptr, 0, 0, 0, "",
         ""},
        {"save-slot screen in mode 3", [&] { router().NextScene(17, 3, none, 0.5f); }, 17, nullptr, 3, 0, 0,
         "", ""},
        {"a form without int 1 reuses the mode", [&] { router().NextScene(17, nullptr, none, 0.5f); }, 17,
         nullptr, 3, 0, 0, "", ""},
        {"three ints and a pointer", [&] { router().NextScenePIII(36, &b, 1, 2, 3, none, 0.5f); }, 36, &b, 1,
         2, 3, "", ""},
        {"one int keeps ints 2 and 3", [&] { router().NextScenePI(35, &a, 7, none, 0.5f); }, 35, &a, 7, 2, 3,
         "", ""},
        {"two texts", [&] { router().NextSceneSS(31, "alpha", "beta", none, 0.5f); }, 31, nullptr, 7, 2, 3,
         "alpha", "beta"},
        {"one text keeps text 2", [&] { router().NextScene(30, &b, std::string("gamma"), none, 0.5f); }, 30,
         &b, 7, 2, 3, "gamma", "beta"},
        {"the int form with 0", [&] { router().NextScene(0, 0, none, 0.5f); }, 0, nullptr, 0, 2, 3, "gamma",
         "beta"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Comparing the count proves that this step built exactly one screen and that the checks
        // below don't read an old record.
        int before = g_built.builds;
        step.request();
        stepFrames(1);
        ASSERT_EQ(g_built.builds, before + 1);
        EXPECT_EQ(g_built.id, step.id);
        EXPECT_EQ(g_built.request.first, step.first);
        EXPECT_EQ(g_built.request.second, nullptr);
        EXPECT_EQ(g_built.request.int1, step.int1);
        EXPECT_EQ(g_built.request.int2, step.int2);
        EXPECT_EQ(g_built.request.int3, step.int3);
        ASSERT_NE(g_built.request.text1, nullptr);
        // Null in the table means the text is not checked, since the first step can't know what an
        // earlier test stored.
        if (step.text1) {
            EXPECT_EQ(g_built.text1, step.text1);
        }
        if (step.text2) {
            EXPECT_EQ(*g_built.request.text2, step.text2);
        }
    }
}

TEST_F(RouterTest, TheFileListReadsTheRoutersOwnText) {
    router().NextScene(30, nullptr, std::string("backup-2.json"), SceneManager::REPLACE_NONE, 0.5f);
    router().NextScene(43, nullptr, SceneManager::REPLACE_NONE, 0.5f);
    // Compares addresses, not contents: a request that names no text still points at the router's
    // stored one, here set by the request before it. No frame has run yet, so the screen is built
    // inside the call.
    EXPECT_EQ(g_built.request.text1, &router().GetTextArg1());
    EXPECT_EQ(g_built.text1, "backup-2.json");
    stepFrames(1);
}

TEST_F(RouterTest, AFailedRequestLogsAndLeavesTheScreenAsItWas) {
    // The last case has a working builder but an effect value of 2, so it gets past the scene and
    // fails at the effect, with a different log line.
    struct Case {
        int id;
        int effect;
        const char* line;
    } const cases[] = {
        {44, SceneManager::REPLACE_FADE, "Scene create Failed!\n"},
        {-1, SceneManager::REPLACE_NONE, "Scene create Failed!\n"},
        {47, SceneManager::REPLACE_NONE, "Scene create Failed!\n"},
        {5, SceneManager::REPLACE_FADE, "Scene create Failed!\n"},  // no screen yet
        {6, SceneManager::REPLACE_FADE, "Scene create Failed!\n"},  // its screen could not be built
        {17, 2, "Scene Replace Effect create Failed!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        log.clear();
        router().NextScene(c.id, nullptr, static_cast<SceneManager::ReplaceEffect>(c.effect), 0.5f);
        router().PushScene(c.id, nullptr, static_cast<SceneManager::ReplaceEffect>(c.effect), 0.5f);
        // One line from the replace and one from the push; both must fail in the same way and
        // leave the depth at 0.
        EXPECT_EQ(log.count(c.line), 2);
        EXPECT_EQ(router().GetPushDepth(), 0);
        stepFrames(1);
        EXPECT_EQ(running(), start);
        EXPECT_TRUE(screen->button->isEnabled());
    }
    // Counted relative to the current value, and followed by a real tap, as the enabled flag alone
    // wouldn't show that touches still arrive.
    int taps = screen->taps;
    tap(320, 480);
    EXPECT_EQ(screen->taps, taps + 1);
}

TEST_F(RouterTest, AReplaceSwitchesOffEveryButtonOfTheOldScreenFirst) {
    // A second menu deeper in the tree.
    engine::Layer* inner = engine::Layer::create();
    engine::Menu* innerMenu = engine::Menu::create();
    engine::MenuItem* deep = engine::MenuItem::create();
    innerMenu->addChild(deep);
    inner->addChild(innerMenu);
    screen->addChild(inner);
    // The request is made from within the button's own callback, so the router disables the button
    // while its tap is still being handled.
    screen->onTap = [] { router().NextScene(16, nullptr, SceneManager::REPLACE_FADE, 0.5f); };

    tap(320, 480);
    EXPECT_EQ(screen->taps, 1);
    EXPECT_FALSE(screen->button->isEnabled());
    EXPECT_FALSE(deep->isEnabled());
    auto* fade = dynamic_cast<engine::TransitionFade*>(running());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 0.5f);
    tap(320, 480);  // while the fade runs
    EXPECT_EQ(screen->taps, 1);
    settle();
    EXPECT_EQ(g_built.id, 16);
    // Still one build, so the tap during the fade started no second request.
    EXPECT_EQ(g_built.builds, 1);
    EXPECT_NE(dynamic_cast<ProbeScreen*>(running()->getChildren().at(0)), nullptr);
}

TEST_F(RouterTest, PushKeepsTheScreenUnderneathAndPopReturnsToIt) {
    router().PushScene(17, nullptr, SceneManager::REPLACE_NONE, 0.5f);
    stepFrames(1);
    EXPECT_EQ(router().GetPushDepth(), 1);
    EXPECT_EQ(engine::Director::instance().sceneStackSize(), 2u);
    // Unlike a replace, a push leaves the buttons on, because this same screen is shown again
    // after the pop. The depth counts the pushed scenes alone, while the stack of 2 includes the
    // start scene.
    EXPECT_TRUE(screen->button->isEnabled());

    router().PopScene(SceneManager::REPLACE_FADE, 0.5f);
    // The depth drops at once, before the fade back has finished.
    EXPECT_EQ(router().GetPushDepth(), 0);
    settle();
    EXPECT_EQ(running(), start);
    tap(320, 480);
    EXPECT_EQ(screen->taps, 1);
}

TEST_F(RouterTest, PopWithNothingPushedGoesToTheMainScreen) {
    // Stores 5 as int 1. The fallback to screen 0 must overwrite it with 0, or the main screen
    // would receive a leftover argument.
    router().NextScene(17, 5, SceneManager::REPLACE_NONE, 0.5f);
    stepFrames(1);
    router().PopScene(SceneManager::REPLACE_FADE, 0.5f);
    EXPECT_EQ(g_built.id, 0);
    EXPECT_EQ(g_built.request.int1, 0);
    EXPECT_EQ(router().GetPushDepth(), 0);
    stepFrames(1);
    // The effect handed to PopScene is also used when it falls back to a replace.
    EXPECT_NE(dynamic_cast<engine::TransitionFade*>(running()), nullptr);
    settle();
}

TEST_F(RouterTest, TheNoneRowCannotBeFilled) {
    router().SetSceneBuilder(SceneManager::SCENE_NONE, &Probe<44>);
    // An id outside the table must be ignored without writing anywhere.
    router().SetSceneBuilder(99, &Probe<44>);
    EXPECT_FALSE(router().HasSceneBuilder(SceneManager::SCENE_NONE));
    router().NextScene(SceneManager::SCENE_NONE, nullptr, SceneManager::REPLACE_NONE, 0.5f);
    // Had the builder been stored in the row, the request would have run it and raised the count
    // to 1.
    EXPECT_EQ(g_built.builds, 0);
    EXPECT_TRUE(log.contains("Scene create Failed!\n"));
}

}  // namespace
