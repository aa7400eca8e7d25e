/*
 * Launches GameApp against a temporary asset and data tree and checks what the launch leaves
 * behind: the random sequence, the settings file, the director's state and the running scene. The
 * director, the device language and GameSetting's instance are shared by the whole process, so the
 * fixture puts them into a known state before each test. A test then hands GameApp a seed and a
 * scene factory, which may be null, and calls the application callbacks itself in the order the
 * platform would.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/GameApp.h"
#include "app/GameSetting.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/app/TempTree.h"

namespace {

class GameAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.writeAsset("common/data/language.json", "[]");
        // The game has no French, so a launch that finds no usable settings picks English, seen as
        // LANGUAGE 1 in the file.
        engine::Application::overrideDeviceLanguage("fr");
        engine::Director::instance().reset();
        // The settings are process-wide: start every launch from a fresh device.
        GameSetting* setting = GameSetting::getInstance();
        // A value loaded by one test, such as MUSIC true, would otherwise end up in the file the
        // next launch writes. The language is not reset here, as a launch without usable settings
        // chooses it anew.
        setting->SetAutoShot(false);
        setting->SetScreenSize(GameSetting::SCREEN_480X720);
        setting->musicOff = false;
        setting->effectOff = false;
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::Application::overrideDeviceLanguage("");
    }

    TempTree tree;
    int scenesBuilt = 0;
    engine::Scene* first = nullptr;
};

TEST_F(GameAppTest, LaunchSeedsWritesSettingsAndRunsTheFirstScene) {
    srand48(42);
    const long expected[] = {lrand48(), lrand48(), lrand48()};
    // Moves the generator away from seed 42, so the three expected numbers can only return if the
    // launch seeds it with 42 and draws nothing itself.
    srand48(1);

    GameApp app(42L, [this] {
        ++scenesBuilt;
        first = engine::Scene::create();
        return first;
    });
    engine::Director& director = engine::Director::instance();
    // Both values differ from what the launch must set, so the checks below cannot pass on
    // leftovers.
    director.setDisplayStats(true);
    director.setAnimationInterval(0.5);
    ASSERT_TRUE(app.applicationDidFinishLaunching());

    for (long value : expected) EXPECT_EQ(lrand48(), value);
    EXPECT_EQ(TempTree::read(tree.dataPath("setting.json")),
              "{\"AUTO_SHOT\":false,\"EFFECT\":false,\"LANGUAGE\":1,\"MUSIC\":false,\"SCREEN_SIZE\":1}\n");
    EXPECT_EQ(scenesBuilt, 1);
    EXPECT_EQ(director.runningScene(), first);
    // The design size is 640 by 960 even though the setting is SCREEN_480X720.
    EXPECT_EQ(director.designSize(), engine::Size(640, 960));
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60);
}

TEST_F(GameAppTest, LaunchLoadsAnExistingFileWithoutRewritingIt) {
    // Two keys and no line end: any rewrite would add the other keys and a newline, so equal text
    // proves the file was left alone.
    const char* file = "{\"LANGUAGE\":2,\"MUSIC\":true}";
    tree.writeData("setting.json", file);
    // Without a factory the launch must still provide a running scene.
    GameApp app(7L, nullptr);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(TempTree::read(tree.dataPath("setting.json")), file);
    EXPECT_NE(engine::Director::instance().runningScene(), nullptr);
    EXPECT_EQ(GameSetting::getInstance()->GetLanguage(), GameSetting::LANGUAGE_JAPANESE);
}

// A file torn by a kill (empty, half written, not settings at all) would
// otherwise fail every start and keep the game in Korean for ever.
TEST_F(GameAppTest, UnreadableSettingsAreReplacedByTheDefaults) {
    const std::string fresh =
        "{\"AUTO_SHOT\":false,\"EFFECT\":false,\"LANGUAGE\":1,\"MUSIC\":false,\"SCREEN_SIZE\":1}\n";
    for (const char* file : {"", "{\"AUTO_SHOT\":tr", "[1,2,3]"}) {
        tree.writeData("setting.json", file);
        engine::LogCapture log;
        GameApp app(7L, nullptr);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        EXPECT_EQ(TempTree::read(tree.dataPath("setting.json")), fresh) << file;
        EXPECT_TRUE(log.contains("setting.json unreadable: written anew with the defaults")) << file;
        EXPECT_EQ(GameSetting::getInstance()->GetLanguage(), GameSetting::LANGUAGE_ENGLISH) << file;
    }
}

// Torn file, but the previous copy of the last write is whole: it is used.
TEST_F(GameAppTest, TornSettingsFallBackToThePreviousCopy) {
    tree.writeData("setting.json", "{\"LANG");
    tree.writeData("setting.json.prev", "{\"LANGUAGE\":2,\"MUSIC\":true}\n");
    GameApp app(7L, nullptr);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(GameSetting::getInstance()->GetLanguage(), GameSetting::LANGUAGE_JAPANESE);
    // The MUSIC key stores the "off" flag, so true in the file means silence.
    EXPECT_TRUE(GameSetting::getInstance()->musicOff);
}

TEST_F(GameAppTest, BackgroundStopsFramesAndMusicForegroundResumesThem) {
    GameApp app(7L, nullptr);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    engine::Audio& audio = engine::Audio::instance();
    // Drops what the launch itself recorded, leaving only the pause and the resume to compare.
    audio.clearHistory();
    engine::Director& director = engine::Director::instance();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director.isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(audio.history(), (std::vector<std::string>{"music pause", "music resume"}));
}

TEST_F(GameAppTest, AFirstSceneThatCannotBeBuiltIsLogged) {
    // A factory that returns null is not the same as no factory: the launch still succeeds, but
    // nothing runs.
    GameApp app(7L, [] { return static_cast<engine::Scene*>(nullptr); });
    engine::LogCapture log;
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_TRUE(log.contains("Scene create Failed!\n"));
    EXPECT_EQ(engine::Director::instance().runningScene(), nullptr);
}

}  // namespace
