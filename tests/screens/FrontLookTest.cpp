// The front end and the main screen in the three languages: every text stays
// on screen, clear of the other texts and of the buttons it does not belong
// to. Screenshots go to shots/front/ for a look by eye.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/render/Fonts.h"
#include "jni/DesktopHost.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/front/FileList.h"
#include "screens/front/TitleNewGame.h"
#include "screens/home/MainHelp.h"
#include "tests/screens/FrontFixture.h"
#include "tests/screens/LookCheck.h"
#include "tests/screens/LookLanguages.h"
#include "ui/CustomMessageBox.h"
#include "ui/SceneManager.h"

namespace {

using looktest::kLanguages;
using looktest::Language;
using looktest::LanguageName;

// Each test runs once per language. Two settings must agree: SetUp picks the fonts by code, and
// start() picks the texts and tables by id, so tests here call start() rather than startGame().
class FrontLookTest : public FrontFixture, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        FrontFixture::SetUp();
        engine::Fonts::instance().setLanguage(GetParam().code);
    }
    void TearDown() override {
        // The fonts object is shared by the process, so it goes back to English for tests outside
        // this class.
        engine::Fonts::instance().setLanguage("en");
        FrontFixture::TearDown();
    }
    // Texts and tables (names of jobs, homes, cars) in the language under test.
    Human* start(int slot = 0) { return startGame(slot, GetParam().id); }

    // Looks at the texts of the shown screen (or only of `top`, a layer over
    // it), then saves the screen as shots/front/<lang>-<name>.png.
    void check(const std::string& name, engine::Node* top = nullptr) {
        SCOPED_TRACE(name);
        // The expectations inside are not fatal, so the screenshot is saved even when texts
        // overlap. A null `top`, as when shown() finds no such layer, means the whole scene is
        // checked.
        looktest::ExpectTextsClear(top ? top : shownScene());
        screenshot("shots/front/" + std::string(GetParam().code) + "-" + name + ".png");
    }
};

TEST_P(FrontLookTest, TitleSlotsAndNewGame) {
    // The game is saved and then dropped, so the title and slot screens meet a used slot 0 with no
    // game running.
    start(0)->SetFirstName("Brandon");
    game()->ForceSave();
    GameState::getInstance()->DeleteGame();
    goTo(SceneManager::SCENE_TITLE);
    check("title");
    goTo(SceneManager::SCENE_TITLE_NEW_GAME, 1);
    check("slots");
    // The game was deleted above, so the new-game screens get a fresh one here.
    GameState::getInstance()->CreateGame();
    goTo(SceneManager::SCENE_NEW_GAME);
    check("new-game");
    goTo(SceneManager::SCENE_INTRO);
    check("intro");
}

TEST_P(FrontLookTest, MainScreenWithALargeFamilyAndItsHelp) {
    Human* head = start();
    // Both traits add a line of their own to the help, which gives its layout more to hold.
    head->SetAdvantage(Human::ADVANTAGE_FAITHFUL);
    head->SetHabit(Human::HABIT_SLOTH);
    // With the head this makes 28 people: 4 wives, 12 children aged 3 to 14, 2 maids, 4 lawyers, 4
    // tutors and a slave.
    for (int i = 0; i < 4; ++i) addMember(Human::TYPE_WIFE, 25 + i)->SetFace(i);
    for (int i = 0; i < 12; ++i) addMember(i % 2 ? Human::TYPE_SON : Human::TYPE_DAUGHTER, 3 + i);
    for (int i = 0; i < 2; ++i) addMember(Human::TYPE_MAID);
    for (int i = 0; i < 8; ++i) addMember(i % 2 ? Human::TYPE_TUTOR : Human::TYPE_LAWYER);
    addMember(Human::TYPE_SLAVE);
    for (int i = 0; i < 3; ++i) game()->IncreaseHomeLevel();
    for (int i = 0; i < 3; ++i) game()->IncreaseCarLevel();
    game()->AddPlayerGold(-3000);
    goTo(SceneManager::SCENE_MAIN_MENU);
    check("main");
    tap(320, 650);
    MainHelp* help = shown<MainHelp>();
    ASSERT_NE(help, nullptr);
    check("help", help);
    // Any touch closes the help, so the same tap that opened it now shuts it.
    tap(320, 650);

    // Twenty characters, to try the rename screen with a long name.
    head->SetFirstName("Maximilian Alexander");
    // The scene needs the person as a pointer, which goTo cannot pass since it takes an int mode.
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_NAME_CHANGE, head, SceneManager::REPLACE_NONE,
                                           0);
    stepFrames(2);
    check("rename");
}

TEST_P(FrontLookTest, SettingsFileListAndTransferMessages) {
    start(0);
    // The save gives the export below a file to work with.
    game()->ForceSave();
    GameState::getInstance()->DeleteGame();
    hostbridge::desktop::Install();
    goTo(SceneManager::SCENE_SYSTEM);
    check("settings");

    goTo(SceneManager::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_EXPORT);
    tap(320, 700);
    check("exported", shown<CustomMessageBox>());
    tap(320, 420);
    // The page is static state of FileList, so it is set here instead of being left to whatever
    // ran before.
    FileList::SetCurrentPage(1);
    // Three file names joined by semicolons, in Latin, Korean and Japanese letters, so every
    // language run must also draw names in scripts other than its own.
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_FILE_LIST, nullptr,
                                           "save-20261225-223015.json;가문 저장 ☆.json;山田家のセーブ.json",
                                           SceneManager::REPLACE_NONE, 0);
    stepFrames(1);
    check("file-list");

    // Every refusal the player can meet.
    const std::string folder = hostbridge::desktop::ExportFolder();
    std::ofstream(folder + "empty.json").close();
    std::ofstream(folder + "words.json") << "not a save";
    std::ofstream(folder + "huge.json").close();
    // Growing the empty file gives 5 * 1048576 = 5242880 bytes without writing them out.
    std::filesystem::resize_file(folder + "huge.json", 5u << 20);
    // gone.json is never created, so it stands for the missing file; the others are empty, too
    // large and not a save.
    for (const char* name : {"gone.json", "empty.json", "huge.json", "words.json"}) {
        // The name is set before the import screen opens, and the screen is opened anew for each
        // file, so no message box carries over.
        GameState::getInstance()->SetBackupFIlename(name);
        goTo(SceneManager::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_IMPORT);
        tap(320, 580);
        check(std::string("refused-") + name, shown<CustomMessageBox>());
    }
}

// LanguageName supplies the suffix, so a run is listed as
// Languages/FrontLookTest.TitleSlotsAndNewGame/ko.
INSTANTIATE_TEST_SUITE_P(Languages, FrontLookTest, ::testing::ValuesIn(kLanguages), LanguageName);

}  // namespace
