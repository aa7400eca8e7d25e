// The More Games screen behind the title's link button: reached through the
// scene table, and its Back fades to the title.
#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "screens/SceneTable.h"
#include "screens/front/Promotion.h"
#include "tests/support/EngineFixture.h"
#include "ui/SceneManager.h"

namespace {

// Counts how often the title is built. It lives outside the class because the builder is a plain
// function and cannot reach a test's members.
int g_titles = 0;
engine::Scene* TitleStandIn(const SceneRequest&) {
    ++g_titles;
    return engine::Scene::create();
}

class PromotionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameSetting::getInstance()->LoadLanguageTable();
        GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_JAPANESE);
        engine::Fonts::instance().setLanguage("ja");
        GameState::getInstance()->Release();
        GameState::getInstance()->Init();
        InstallSceneTable();
        g_titles = 0;
        SceneManager::getInstance()->SetSceneBuilder(SceneManager::SCENE_TITLE, &TitleStandIn);
        // An empty running scene gives the fade something to start from.
        runScene(engine::Scene::create());
    }
    void TearDown() override {
        InstallSceneTable();
        GameState::getInstance()->Release();
        EngineFixture::TearDown();
    }
};

TEST_F(PromotionTest, OpensFromTheTableAndGoesBackToTheTitle) {
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_PROMOTION, nullptr, SceneManager::REPLACE_FADE,
                                           0.5f);
    // A little more than the 0.5 s fade, so the screen has fully arrived before it is examined or
    // tapped.
    stepSeconds(0.7f);
    EXPECT_FALSE(log.contains("Scene create Failed!\n"));
    std::string heading = GameState::getInstance()->GetSystemString("PROMOTION_TITLE");
    // Guards the search below: a missing string would make it look for an empty label.
    ASSERT_FALSE(heading.empty());
    EXPECT_NE(findLabelWithText(heading), nullptr);

    tap(66, 50);  // Back
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::instance().runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->duration(), 0.5f);
    // The title is built when the fade starts, not when it ends, so the count is already 1 here.
    EXPECT_EQ(g_titles, 1);
    // Lets the fade finish, so that no transition is still running when the test is taken down.
    stepSeconds(0.7f);
}

}  // namespace
