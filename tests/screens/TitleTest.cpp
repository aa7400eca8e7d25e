// The title screen's back key and quit box, the credits, and the slot
// screen's import and export through the host bridge.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "jni/HostBridge.h"
#include "model/GameData.h"
#include "screens/front/Staff.h"
#include "screens/front/Title.h"
#include "screens/front/TitleNewGame.h"
#include "tests/screens/FrontFixture.h"
#include "ui/CustomMessageBox.h"
#include "ui/SceneManager.h"

namespace {

// Where the two answers of a question box are tapped, both for the quit question and for the
// import over a used slot. A box with a lone OK is tapped midway between them, at x 320.
const engine::Vec2 kYes(220, 420), kNo(420, 420);

// Slots run down the screen 120 apart from y 700: slot 0 is at 700, slot 1 at 580, slot 2 at 460.
engine::Vec2 SlotButton(int slot) {
    return engine::Vec2(320, static_cast<float>(700 - 120 * slot));
}

class TitleTest : public FrontFixture {
protected:
    void tapAt(engine::Vec2 p) { tap(p.x, p.y); }
    // Counts every box on show, so a second box stacked on the first would fail a test that
    // expects one.
    size_t boxes() const { return allShown<CustomMessageBox>().size(); }
};

// A full disk or a read-only folder at the first start: the player hears of
// it once, on the title, and the game stays playable.
TEST_F(TitleTest, SettingsThatCouldNotBeWrittenAreToldOnce) {
    // A directory sitting at the settings file's own path makes writing that file fail. It has to
    // be there before the launch, which is when the settings are first written.
    std::filesystem::create_directories(writablePath() + "setting.json");
    launchGame();
    ASSERT_NE(shown<Title>(), nullptr);
    stepFrames(1);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_NE(findLabelWithText(text("SETTINGS_NOT_SAVED_THERE")), nullptr);
    tapAt(engine::Vec2(320, 420));  // OK
    stepFrames(1);
    EXPECT_EQ(boxes(), 0u);
    goTo(SceneManager::SCENE_TITLE);
    stepFrames(1);
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(TitleTest, BackKeyAsksOnceNoLetsItAskAgainYesQuits) {
    launchGame();
    ASSERT_NE(shown<Title>(), nullptr);
    EXPECT_EQ(boxes(), 0u);

    backKey();
    ASSERT_EQ(boxes(), 1u);
    EXPECT_NE(findLabelWithText(text("QUIT_ASK")), nullptr);
    // With the box open, the same key closes it instead of stacking another, and it must not count
    // as a yes.
    backKey();
    EXPECT_EQ(boxes(), 0u) << "the key answers an open box as its NO would";
    EXPECT_FALSE(runner().quitRequested());
    backKey();
    ASSERT_EQ(boxes(), 1u);

    tapAt(kNo);
    EXPECT_EQ(boxes(), 0u);
    EXPECT_FALSE(runner().quitRequested());
    backKey();
    ASSERT_EQ(boxes(), 1u) << "after NO the key asks again";

    tapAt(kYes);
    stepFrames(1);
    EXPECT_TRUE(runner().quitRequested());
}

TEST_F(TitleTest, BackKeyIsIgnoredWhileTheTitleFadesIn) {
    launchGame();
    tap(480, 200);  // credits, with a fade
    settle();
    ASSERT_NE(shown<Staff>(), nullptr);
    tap(66, 50);  // Back: the title fades in
    // Five frames leave the fade still running. The settle further down lets it finish, and the
    // same title then unlocks.
    stepFrames(5);
    Title* title = shown<Title>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->IsQuitLocked());
    backKey();
    EXPECT_EQ(boxes(), 0u);

    settle();
    EXPECT_FALSE(title->IsQuitLocked());
    backKey();
    EXPECT_EQ(boxes(), 1u);
    tapAt(kNo);
}

// Continue with nothing saved says so and stays on the title; with a game
// saved it opens the slots under a heading that names the mode.
TEST_F(TitleTest, ContinueWithNoSaveSaysSoAndTheSlotScreenNamesItsMode) {
    launchGame();
    tap(160, 300);  // Continue
    stepFrames(1);
    ASSERT_EQ(boxes(), 1u);
    EXPECT_NE(findLabelWithText(text("NO_SAVE")), nullptr);
    EXPECT_NE(shown<Title>(), nullptr);
    tap(320, 420);  // OK
    EXPECT_EQ(boxes(), 0u);

    tap(480, 300);  // New Game
    settle();
    ASSERT_NE(shown<TitleNewGame>(), nullptr);
    EXPECT_NE(findLabelWithText(text("SLOT_TITLE_NEW")), nullptr);

    // The save must come before DeleteGame, which drops the running game but leaves the saved slot
    // for Continue to find.
    startGame(2);
    game()->ForceSave();
    GameState::getInstance()->DeleteGame();
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_TITLE, nullptr, SceneManager::REPLACE_NONE, 0);
    settle();
    tap(160, 300);  // Continue
    settle();
    EXPECT_EQ(boxes(), 0u);
    ASSERT_NE(shown<TitleNewGame>(), nullptr);
    EXPECT_NE(findLabelWithText(text("SLOT_TITLE_LOAD")), nullptr);
}

// Each test starts with a saved game in slot 0, slot 1 empty, no game running and a backup name
// set. Calls to the host are recorded rather than carried out.
class SlotTransferTest : public FrontFixture {
protected:
    void SetUp() override {
        FrontFixture::SetUp();
        // The recorder copies no file, so a slot that was empty before an import is still empty
        // after it.
        hostbridge::stand_in() = [this](const std::string& method, const std::vector<std::string>& args) {
            calls.push_back({method, args});
        };
        startGame(0);
        game()->ForceSave();
        GameState::getInstance()->DeleteGame();
        GameState::getInstance()->SetBackupFIlename("backup-2031.json");
    }
    void tapAt(engine::Vec2 p) { tap(p.x, p.y); }

    struct Call {
        std::string method;
        std::vector<std::string> args;
    };
    std::vector<Call> calls;
};

TEST_F(SlotTransferTest, ImportIntoAnEmptySlotAtOnceIntoAUsedOneOnlyAfterYes) {
    goTo(SceneManager::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_IMPORT);
    ASSERT_NE(shown<TitleNewGame>(), nullptr);

    tapAt(SlotButton(1));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "JavaJniImportFile");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"backup-2031.json", slotPath(1)}));
    EXPECT_EQ(allShown<CustomMessageBox>().size(), 0u);

    // Slot 0 holds the saved game, so the tap brings up a question and the count of calls stays at
    // 1 until a yes.
    tapAt(SlotButton(0));
    EXPECT_EQ(calls.size(), 1u);
    ASSERT_EQ(allShown<CustomMessageBox>().size(), 1u);
    tapAt(kNo);
    EXPECT_EQ(calls.size(), 1u);

    // The NO left nothing pending: the slot has to be tapped again, and only the YES after it
    // makes the second call.
    tapAt(SlotButton(0));
    tapAt(kYes);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"backup-2031.json", slotPath(0)}));

    // The host reports the end of the copy: the title shows 0.1 s later.
    TitleNewGame::HostImportEnded();
    // Two frames fall short of the 0.1 s delay, so the slot screen is still up; the 0.2 s after
    // them runs past it.
    stepFrames(2);
    EXPECT_NE(shown<TitleNewGame>(), nullptr);
    stepSeconds(0.2f);
    EXPECT_NE(shown<Title>(), nullptr);

    // The title is showing by now, so a late report finds no slot screen and has to end in a log
    // line.
    TitleNewGame::HostImportEnded();
    EXPECT_TRUE(log.contains("Error : pTitleNewGame is null!!"));
}

TEST_F(SlotTransferTest, ExportOnlyFromSlotsThatHoldAGame) {
    goTo(SceneManager::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_EXPORT);
    tapAt(SlotButton(1));
    EXPECT_TRUE(calls.empty());
    tapAt(SlotButton(0));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "JavaJniExportFile");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{slotPath(0)});
}

TEST_F(SlotTransferTest, WithoutAHostTransfersDoNothing) {
    // This has to follow SetUp, which installs the recorder. Slot 0 is used below because an empty
    // slot would never get as far as the host.
    hostbridge::stand_in() = nullptr;
    goTo(SceneManager::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_EXPORT);
    tapAt(SlotButton(0));
    stepFrames(1);
    EXPECT_NE(shown<TitleNewGame>(), nullptr);
    EXPECT_TRUE(log.contains("host method JavaJniExportFile is not available"));
}

TEST_F(SlotTransferTest, BackButtonAndBackKeyByMode) {
    // The stub records each arrival at the settings scene, which is how the loop tells where the
    // Back button led.
    stubScene(SceneManager::SCENE_SYSTEM);
    struct Case {
        int mode;
        int backButtonScene;
    };
    const Case cases[] = {
        {TitleNewGame::MODE_NEW_GAME, SceneManager::SCENE_TITLE},
        {TitleNewGame::MODE_LOAD, SceneManager::SCENE_TITLE},
        {TitleNewGame::MODE_IMPORT, SceneManager::SCENE_SYSTEM},
        {TitleNewGame::MODE_EXPORT, SceneManager::SCENE_SYSTEM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Import and export both arrive at the stubbed scene, so without clearing the export round
        // would count 2 arrivals instead of 1.
        stubbed().clear();
        goTo(SceneManager::SCENE_TITLE_NEW_GAME, c.mode);
        ASSERT_NE(shown<TitleNewGame>(), nullptr);
        EXPECT_EQ(shown<TitleNewGame>()->GetMode(), c.mode);
        tap(320, 100);
        stepFrames(1);
        if (c.backButtonScene == SceneManager::SCENE_TITLE) {
            EXPECT_NE(shown<Title>(), nullptr);
        } else {
            ASSERT_EQ(stubbed().size(), 1u);
            EXPECT_EQ(stubbed()[0].scene, SceneManager::SCENE_SYSTEM);
        }

        // The Back button has already left the slot screen, so it is opened again for the key. In
        // import and export mode the two part ways: the button goes to the settings, the key to
        // the title.
        goTo(SceneManager::SCENE_TITLE_NEW_GAME, c.mode);
        backKey();
        stepFrames(1);
        EXPECT_NE(shown<Title>(), nullptr) << "the back key always leads to the title";
    }
}

}  // namespace
