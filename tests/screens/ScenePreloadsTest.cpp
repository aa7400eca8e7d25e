// The pictures readied while a screen is idle: the table names real files in
// every language, the next screen's pictures are decoded and made into
// textures before the tap, and what no screen took is dropped so only one
// screen's worth waits.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/os/FileUtils.h"
#include "engine/render/ImagePreloads.h"
#include "engine/render/Texture.h"
#include "tests/screens/FrontFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScenePreloads.h"

namespace {

using S = SceneManager;

class ScenePreloadsTest : public FrontFixture {
protected:
    void idle() { stepSeconds(scene_preloads::kIdleDelay + 0.2f); }
    static bool pending(const std::string& file) {
        return engine::ImagePreloads::instance().isPending(engine::FileUtils::instance().fullPathForFilename(file));
    }
    static bool cached(const std::string& file) { return engine::TextureCache::instance().isCached(file); }
    // Frames pass until `done` holds; the workers take what time they take.
    template <class Done>
    bool frameUntil(Done done) {
        for (int frame = 0; frame < 10000; ++frame) {
            if (done()) return true;
            stepSeconds(1.0f / 60);
            SDL_Delay(1);
        }
        return done();
    }
};

// A misspelt resource ID or a moved file would quietly decode nothing.
TEST_F(ScenePreloadsTest, EveryPictureNamedIsAFileInEveryLanguage) {
    for (auto language : {GameSetting::LANGUAGE_KOREAN, GameSetting::LANGUAGE_ENGLISH, GameSetting::LANGUAGE_JAPANESE}) {
        startGame(0, language);
        for (int scene : {S::SCENE_MAIN_MENU, S::SCENE_HUNTING, S::SCENE_PROPOSE_ANIMATION, S::SCENE_TUTORIAL,
                          S::SCENE_PROJECT, S::SCENE_PROJECT_ANIMATION, S::SCENE_TRIAL_ANIMATION, S::SCENE_STAFF}) {
            const auto files = scene_preloads::PictureFiles(scene);
            EXPECT_FALSE(files.empty()) << "scene " << scene;
            for (const std::string& file : files) {
                const std::string full = engine::FileUtils::instance().fullPathForFilename(file);
                EXPECT_TRUE(!file.empty() && std::filesystem::is_regular_file(full))
                    << "scene " << scene << " language " << language << ": '" << file << "'";
            }
        }
    }
}

TEST_F(ScenePreloadsTest, IdleScreenReadiesTheNextAndDropsWhatNoScreenTook) {
    startGame();
    const std::string room = scene_preloads::PictureFiles(S::SCENE_MAIN_MENU).front();
    goTo(S::SCENE_TITLE);
    EXPECT_FALSE(pending(room) || cached(room)) << "the title's own first frames go first";
    idle();
    EXPECT_TRUE(pending(room) || cached(room)) << "the main screen's pictures are readied before the tap";
    ASSERT_TRUE(frameUntil([&] { return cached(room); })) << "made into a texture on an idle frame";
    EXPECT_FALSE(pending(room));

    // The player goes elsewhere: the project screen's idle drops the main
    // screen's pictures and readies none of its own for the member list.
    goTo(S::SCENE_PROJECT);
    EXPECT_TRUE(cached(room)) << "kept until the next screen has drawn";
    idle();
    EXPECT_FALSE(pending(room) || cached(room));
    EXPECT_EQ(engine::ImagePreloads::instance().pendingCount(), 0u);
}

// The tap comes on the frame the decodes start: the screen opens with them.
TEST_F(ScenePreloadsTest, TapBeforeTheDecodeFinishesStillOpensTheScreen) {
    startGame();
    goTo(S::SCENE_TITLE);
    const std::string room = scene_preloads::PictureFiles(S::SCENE_MAIN_MENU).front();
    ASSERT_TRUE(frameUntil([&] { return pending(room); }));
    goTo(S::SCENE_MAIN_MENU);
    EXPECT_FALSE(pending(room)) << "taken by the screen that shows it";
    EXPECT_TRUE(cached(room));
    EXPECT_NE(shownScene(), nullptr);
}

}  // namespace
