// The game on the phone's backend (one full-screen window, on the desktop
// under SDL's dummy driver), driven by SDL's own events as a phone sends
// them: leaving and regaining the screen, a lost render device, the back
// key and fingers.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "platform/MobileBackend.h"
#include "screens/BackgroundSave.h"
#include "screens/front/System.h"
#include "screens/front/Title.h"
#include "screens/year/NewYear.h"
#include "tests/screens/FrontFixture.h"
#include "ui/SceneManager.h"

namespace {

class AppLifecycleTest : public FrontFixture {
protected:
    void configure(platform::RunnerConfig& config) override {
        config.offscreen = false;
        config.mobile = true;
    }

    void push(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // What a phone sends, in its order, and the frame that handles it: the
    // script's "app background" and "app foreground".
    void toBackground() { platform::ScriptPlayer(runner()).appEvent(true); }
    void toForeground() { platform::ScriptPlayer(runner()).appEvent(false); }
    // A running game whose app saves as the phone's does.
    void startSavingGame() {
        ASSERT_TRUE(launch(std::make_unique<GameApp>(3L, nullptr, screens::SaveBeforeBackground)));
        startGame();
    }

    std::string slotPath() const { return writablePath() + GameState::getInstance()->GetSaveFilename(); }
    // The gold of the player record in the slot file; -1 without a readable slot.
    int savedGold() const {
        std::ifstream in(slotPath());
        Json::Value records;
        Json::CharReaderBuilder builder;
        std::string errors;
        if (!in || !Json::parseFromStream(builder, in, &records, &errors)) return -1;
        for (const Json::Value& record : records)
            if (record["DATA_ID"].asString() == "PLAYER") return record["GOLD"].asInt();
        return -1;
    }

    // The frame as the window shows it, drawn again for the purpose.
    std::string frameBytes(const std::string& name) {
        std::string path = writablePath() + name;
        EXPECT_TRUE(screenshot(path));
        SDL_Surface* shot = IMG_Load(path.c_str());
        if (!shot) return "";
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(shot);
        std::string bytes(static_cast<const char*>(argb->pixels), static_cast<std::size_t>(argb->pitch) * argb->h);
        SDL_FreeSurface(argb);
        return bytes;
    }
};

TEST_F(AppLifecycleTest, TheBackgroundSavesAndPausesAndTheForegroundResumes) {
    startSavingGame();
    goTo(SceneManager::SCENE_MAIN_MENU);
    settle();
    ASSERT_EQ(runner().backend()->isWindow(), true);
    engine::Audio::instance().playBackgroundMusic("common/sound/town.mp3", true);
    ASSERT_TRUE(engine::Audio::instance().isBackgroundMusicPlaying());
    // Changed after the main screen's own save: only the background's save keeps it.
    game()->AddPlayerGold(4321);
    const int gold = game()->GetPlayerGold();
    ASSERT_NE(savedGold(), gold);

    toBackground();
    EXPECT_TRUE(runner().inBackground());
    EXPECT_EQ(savedGold(), gold) << "a game ended in the background loses nothing";
    EXPECT_FALSE(engine::Audio::instance().isBackgroundMusicPlaying());
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    const auto frames = engine::Director::instance().frameCount();
    stepFrames(3);
    EXPECT_EQ(engine::Director::instance().frameCount(), frames) << "nothing runs in the background";

    toForeground();
    EXPECT_FALSE(runner().inBackground());
    EXPECT_TRUE(engine::Audio::instance().isBackgroundMusicPlaying());
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    stepFrames(1);
    EXPECT_GT(engine::Director::instance().frameCount(), frames);
}

TEST_F(AppLifecycleTest, NoSaveBeforeTheFamilyExistsNorDuringAYearEnd) {
    ASSERT_TRUE(launch(std::make_unique<GameApp>(3L, nullptr, screens::SaveBeforeBackground)));
    GameSetting::getInstance()->SetLanguage(GameSetting::LANGUAGE_ENGLISH);
    GameState::getInstance()->Init();
    GameState::getInstance()->SetSaveSlot(1);
    GameState::getInstance()->CreateGame();  // the new-game screen's game: no head yet
    game()->AddPlayerGold(10);
    toBackground();
    EXPECT_FALSE(std::filesystem::exists(slotPath())) << "an unfinished new game must not take the slot";
    toForeground();

    startGame(1);
    goTo(SceneManager::SCENE_MAIN_MENU);
    settle();
    const int before = savedGold();
    ASSERT_GE(before, 0);
    goTo(SceneManager::SCENE_NEW_YEAR);
    ASSERT_TRUE(NewYear::IsRunning());
    game()->AddPlayerGold(999);  // as the year end changes the family
    toBackground();
    EXPECT_EQ(savedGold(), before) << "the slot keeps the year before, not a year half ended";
    EXPECT_TRUE(log.contains("background: a year end is running, the slot keeps the year before"));
}

TEST_F(AppLifecycleTest, ALostRenderDeviceGetsEveryTextureBack) {
    startSavingGame();
    goTo(SceneManager::SCENE_MAIN_MENU);
    settle();
    const std::string before = frameBytes("before.png");
    ASSERT_FALSE(before.empty());

    // What a lost device leaves: Texture objects without their pixels on the GPU.
    engine::Texture::releaseAllOf(runner().renderer()->sdl());
    EXPECT_NE(frameBytes("lost.png"), before) << "the loss must show, or this test proves nothing";

    for (Uint32 kind : {Uint32(SDL_RENDER_DEVICE_RESET), Uint32(SDL_RENDER_TARGETS_RESET)}) {
        engine::Texture::releaseAllOf(runner().renderer()->sdl());
        const int rebuilt = runner().texturesRebuilt();
        push(kind);
        stepFrames(1);
        EXPECT_EQ(runner().texturesRebuilt(), rebuilt + 1);
        EXPECT_EQ(frameBytes("after.png"), before) << "images and texts are drawn as before";
    }
    EXPECT_EQ(log.count("could not be made again"), 0);
}

TEST_F(AppLifecycleTest, TheBackKeyAndFingersArriveAsSdlEvents) {
    launchGame();
    ASSERT_EQ(allShown<Title>().size(), 1u);
    // A finger on the title's System button (160, 200), in the window's
    // own terms: the design area is letterboxed into the full screen.
    engine::Vec2 pixel = runner().renderer()->view().designToPixels(engine::Vec2(160, 200));
    engine::Size frame = runner().renderer()->view().frameSize();
    for (Uint32 type : {Uint32(SDL_FINGERDOWN), Uint32(SDL_FINGERUP)}) {
        SDL_Event finger{};
        finger.type = type;
        finger.tfinger.touchId = 1;
        finger.tfinger.fingerId = 7;
        finger.tfinger.x = pixel.x / frame.width;
        finger.tfinger.y = pixel.y / frame.height;
        SDL_PushEvent(&finger);
        stepFrames(1);
    }
    settle();
    EXPECT_EQ(allShown<System>().size(), 1u) << "the finger opened the settings";

    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_AC_BACK;
    back.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&back);
    stepFrames(1);
    settle();
    EXPECT_TRUE(allShown<System>().empty()) << "the back key left the settings";
    EXPECT_EQ(allShown<Title>().size(), 1u);
}

}  // namespace
