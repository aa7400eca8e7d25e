// The settings screen (its switches, the settings file, a language change)
// and the import file list (pages, choosing a file), reached from the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "app/SafeFile.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"
#include "jni/HostAnswers.h"
#include "jni/HostBridge.h"
#include "screens/front/FileList.h"
#include "screens/front/FileListPanel.h"
#include "screens/front/System.h"
#include "screens/front/Title.h"
#include "screens/front/TitleNewGame.h"
#include "tests/screens/FrontFixture.h"
#include "ui/SceneManager.h"

namespace {

// Design coordinates of the settings screen (H = 960).
const engine::Vec2 kMusicOn(360, 890), kMusicOff(480, 890), kSoundOn(360, 810), kSoundOff(480, 810),
    kAutoOn(360, 730), kAutoOff(480, 730), kKorean(120, 460), kEnglish(320, 460), kJapanese(520, 460),
    kExportSave(160, 200), kImportSave(480, 200), kBack(66, 50), kSettings(160, 200);
const engine::Vec2 kPrev(220, 132), kNext(420, 132);

// The point to tap for a file row, counted from 0 at the top: row 0 is at y 925, row 1 at 855 and
// row 10, the last on a page, at 225.
engine::Vec2 FileRow(int row) {
    return engine::Vec2(320, static_cast<float>(925 - 70 * row));
}

// Numbered from 0, so the last of 23 names is file22.json.
std::vector<std::string> Names(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back("file" + std::to_string(i) + ".json");
    return names;
}

// Builds the ";" list as the host would send it. Empty names after the first stay as empty places:
// a.json, "", b.json, "" gives "a.json;;b.json;".
std::string Joined(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ";") + name;
    return list;
}

// GameSetting is a singleton and the file page is static, so both outlive a test and have to be
// put back around each one.
class SettingsTest : public FrontFixture {
protected:
    // The switches and the page are set before the launch, so the game starts from a known state
    // whatever ran earlier.
    void SetUp() override {
        FrontFixture::SetUp();
        GameSetting* setting = GameSetting::getInstance();
        setting->musicOff = false;
        setting->effectOff = false;
        setting->SetAutoShot(false);
        FileList::SetCurrentPage(1);
        launchGame();
    }
    void TearDown() override {
        // The hook goes first, so nothing written during the rest of the teardown is made to fail.
        safefile::SetFaultHook(nullptr);
        GameSetting* setting = GameSetting::getInstance();
        setting->musicOff = false;
        setting->effectOff = false;
        setting->SetAutoShot(false);
        setting->SetLanguage(GameSetting::LANGUAGE_ENGLISH);
        FrontFixture::TearDown();
    }
    void tapAt(engine::Vec2 p) { tap(p.x, p.y); }
    // Call it from the title: kSettings and kExportSave are the same point, so on the settings
    // screen this tap would hit Export Save. A failed ASSERT here leaves this helper but not the
    // test that called it.
    void openSettings() {
        tapAt(kSettings);
        settle();
        ASSERT_NE(shown<System>(), nullptr);
    }
    std::string settingsFile() const { return readFile(writablePath() + "setting.json"); }
    // The option items that show the current choice (disabled, yellow).
    std::vector<std::string> chosen() const {
        std::vector<std::string> texts;
        // A chosen option is disabled, which is how it is found here; the texts come in the order
        // music, sound, auto shot, language.
        for (engine::MenuItemLabel* item : allShown<engine::MenuItemLabel>())
            if (!item->isEnabled()) texts.push_back(labelText(item->getLabel()));
        return texts;
    }
    // Opens the list through SceneManager with the names as text, without the settings screen or a
    // host answer, so a test can set the page first.
    void openFileList(const std::vector<std::string>& names) {
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_FILE_LIST, nullptr, Joined(names),
                                               SceneManager::REPLACE_NONE, 0);
        stepFrames(1);
        ASSERT_NE(shown<FileList>(), nullptr);
    }
    std::vector<std::string> rows() const {
        std::vector<std::string> names;
        // Each panel's data points to its file name, which is copied out here; the cast holds as
        // long as the panels are given a std::string.
        for (FileListPanel* panel : allShown<FileListPanel>())
            names.push_back(*static_cast<std::string*>(panel->GetData()));
        return names;
    }
};

TEST_F(SettingsTest, EachSwitchReachesTheFileWhenTheScreenIsLeft) {
    struct Case {
        engine::Vec2 tapAt;
        const char* file;  // setting.json once the screen is left by Back
    };
    // The cases build on each other: every file text holds the switches set by the cases before
    // it. MUSIC and EFFECT store the off flags, so tapping music OFF writes true.
    const Case cases[] = {
        {kMusicOff, R"({"AUTO_SHOT":false,"EFFECT":false,"LANGUAGE":1,"MUSIC":true,"SCREEN_SIZE":1})"},
        {kSoundOff, R"({"AUTO_SHOT":false,"EFFECT":true,"LANGUAGE":1,"MUSIC":true,"SCREEN_SIZE":1})"},
        {kAutoOn, R"({"AUTO_SHOT":true,"EFFECT":true,"LANGUAGE":1,"MUSIC":true,"SCREEN_SIZE":1})"},
        {kMusicOn, R"({"AUTO_SHOT":true,"EFFECT":true,"LANGUAGE":1,"MUSIC":false,"SCREEN_SIZE":1})"},
        {kSoundOn, R"({"AUTO_SHOT":true,"EFFECT":false,"LANGUAGE":1,"MUSIC":false,"SCREEN_SIZE":1})"},
        {kAutoOff, R"({"AUTO_SHOT":false,"EFFECT":false,"LANGUAGE":1,"MUSIC":false,"SCREEN_SIZE":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        openSettings();
        const std::string before = settingsFile();
        tapAt(c.tapAt);
        EXPECT_EQ(settingsFile(), before) << "nothing is written while the screen is shown";
        tapAt(kBack);
        settle();
        ASSERT_NE(shown<Title>(), nullptr);
        EXPECT_EQ(settingsFile(), std::string(c.file) + "\n");
    }
}

TEST_F(SettingsTest, TheChosenOptionIsYellowAndTappingItDoesNothing) {
    // Set directly before the screen opens, so the first check also shows that the screen takes
    // its state from GameSetting.
    GameSetting::getInstance()->musicOff = true;
    openSettings();
    EXPECT_EQ(chosen(), (std::vector<std::string>{"OFF", "ON", "OFF", "English"}));
    tapAt(kMusicOff);
    tapAt(kEnglish);
    EXPECT_TRUE(GameSetting::getInstance()->musicOff);
    EXPECT_EQ(chosen(), (std::vector<std::string>{"OFF", "ON", "OFF", "English"}));
    for (engine::MenuItemLabel* item : allShown<engine::MenuItemLabel>()) {
        const engine::Color3B color = item->getLabel()->getColor();
        const bool yellow = color.r == 255 && color.g == 255 && color.b == 0;
        const bool grey = color.r == 166 && color.g == 166 && color.b == 166;
        // Colour and state have to agree for every option: yellow when disabled, grey when it can
        // be tapped.
        EXPECT_TRUE(item->isEnabled() ? grey : yellow) << labelText(item->getLabel());
    }

    tapAt(kMusicOn);
    EXPECT_FALSE(GameSetting::getInstance()->musicOff);
    EXPECT_EQ(chosen(), (std::vector<std::string>{"ON", "ON", "OFF", "English"}));
}

TEST_F(SettingsTest, MusicSwitchedOffHereKeepsTheMainScreenQuietUntilSwitchedOn) {
    openSettings();
    tapAt(kMusicOff);
    tapAt(kBack);
    settle();
    EXPECT_TRUE(engine::Audio::instance().currentMusic().empty()) << "the switch itself plays nothing";
    startGame(0);
    // The main screen starts music on opening when it is allowed to, as the end of this test
    // shows; the switch has to hold it back.
    goTo(SceneManager::SCENE_MAIN_MENU);
    settle();
    EXPECT_TRUE(engine::Audio::instance().currentMusic().empty());

    goTo(SceneManager::SCENE_SYSTEM);
    tapAt(kMusicOn);
    goTo(SceneManager::SCENE_MAIN_MENU);
    settle();
    EXPECT_FALSE(engine::Audio::instance().currentMusic().empty());
}

TEST_F(SettingsTest, ALanguageChangeShowsTheTitleInTheNewLanguage) {
    openSettings();
    tapAt(kKorean);
    EXPECT_EQ(GameSetting::getInstance()->GetLanguage(), GameSetting::LANGUAGE_KOREAN);
    tapAt(kBack);
    // Reloaded before the title is built, so even its first frame is Korean.
    stepFrames(2);
    EXPECT_EQ(text("SYSTEM"), "설정");
    settle();
    ASSERT_NE(shown<Title>(), nullptr);
    EXPECT_NE(findLabelWithText("설정"), nullptr);
    EXPECT_NE(settingsFile().find("\"LANGUAGE\":0"), std::string::npos);

    // From Korean to Japanese, so a change has to work from a language other than the starting one
    // too. The taps go by place and do not depend on the captions.
    openSettings();
    tapAt(kJapanese);
    tapAt(kBack);
    settle();
    EXPECT_NE(findLabelWithText("設定"), nullptr);
}

TEST_F(SettingsTest, ALanguageChosenBeforeExportOrImportIsTheGamesFromThenOn) {
    // Stands in for the host and answers within the call itself, whichever method is asked for.
    hostbridge::stand_in() = [](const std::string&, const std::vector<std::string>&) {
        hostbridge::AnswerImportFileList("a.json");
    };
    struct Case {
        engine::Vec2 language;
        engine::Vec2 leaveBy;
        const char* back;   // the BACK caption of the screen that opens
        const char* title;  // the title's settings button, once back there
    };
    // English to Japanese, then Japanese to Korean: each case is a real change, and the two ways
    // out are covered once each.
    const Case cases[] = {{kJapanese, kExportSave, "戻る", "設定"}, {kKorean, kImportSave, "뒤로", "설정"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        openSettings();
        tapAt(c.language);
        tapAt(c.leaveBy);
        settle();
        ASSERT_EQ(shown<System>(), nullptr);
        EXPECT_NE(findLabelWithText(c.back), nullptr) << "the next screen speaks the new language";
        // Through the settings once more (nothing changed there) to the title.
        goTo(SceneManager::SCENE_TITLE);
        // This visit changes nothing, so the title's caption shows that the first way out already
        // switched the language for good.
        openSettings();
        tapAt(kBack);
        settle();
        ASSERT_NE(shown<Title>(), nullptr);
        EXPECT_NE(findLabelWithText(c.title), nullptr);
    }
}

TEST_F(SettingsTest, ExportAndTheImportListLeaveTheScreenAndWriteTheFile) {
    openSettings();
    tapAt(kSoundOff);
    tapAt(kExportSave);
    stepFrames(1);
    TitleNewGame* slots = shown<TitleNewGame>();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->GetMode(), TitleNewGame::MODE_EXPORT);
    // EFFECT true means that sound effects are off, and it is in the file one frame after the tap.
    EXPECT_NE(settingsFile().find("\"EFFECT\":true"), std::string::npos);

    // The host answers Import Save at once, as the desktop host does.
    std::vector<std::string> calls;
    hostbridge::stand_in() = [&](const std::string& method, const std::vector<std::string>&) {
        calls.push_back(method);
        hostbridge::AnswerImportFileList("a b.json;세이브.json");
    };
    tap(320, 100);  // the slot screen's Back leads to the settings
    stepFrames(1);
    ASSERT_NE(shown<System>(), nullptr);
    tapAt(kAutoOn);
    tapAt(kImportSave);
    EXPECT_EQ(calls, std::vector<std::string>{"JavaJniGetImportFileList"});
    // Two frames are shorter than the delay, and the 0.2 s after them pass it.
    stepFrames(2);
    EXPECT_NE(shown<System>(), nullptr) << "the list opens 0.1 s after the answer";
    stepSeconds(0.2f);
    FileList* list = shown<FileList>();
    ASSERT_NE(list, nullptr);
    // The text is split at ";" alone, so a name with a space and one in Hangul come through whole.
    EXPECT_EQ(list->GetFileNames(), (std::vector<std::string>{"a b.json", "세이브.json"}));
    EXPECT_NE(settingsFile().find("\"AUTO_SHOT\":true"), std::string::npos);
}

// Settings that cannot be written are told on the screen the settings led
// to, once: the export slots, the import list, or the title.
TEST_F(SettingsTest, AFailedSettingsWriteIsToldWhereThePlayerGoes) {
    // Returning false makes a step fail. Just the writing of setting.json fails; other steps and
    // files go through.
    safefile::SetFaultHook([](safefile::Step step, const std::string& path) {
        return !(step == safefile::Step::Write && path.find("setting.json") != std::string::npos);
    });
    openSettings();
    tapAt(kSoundOff);
    tapAt(kExportSave);
    stepFrames(1);
    ASSERT_NE(shown<TitleNewGame>(), nullptr);
    EXPECT_NE(findLabelWithText(text("SETTINGS_NOT_SAVED")), nullptr);
    tap(320, 420);  // OK
    tap(320, 100);  // the slot screen's Back: the settings again
    stepFrames(1);
    ASSERT_NE(shown<System>(), nullptr);

    // A second change makes a second failing write, so the missing message below is due to the
    // first having been told, not to a write that succeeded.
    tapAt(kSoundOn);
    hostbridge::stand_in() = [](const std::string&, const std::vector<std::string>&) {
        hostbridge::AnswerImportFileList("a.json");
    };
    tapAt(kImportSave);
    stepSeconds(0.3f);
    ASSERT_NE(shown<FileList>(), nullptr);
    EXPECT_EQ(findLabelWithText(text("SETTINGS_NOT_SAVED")), nullptr) << "told once per run of failures";
    safefile::SetFaultHook(nullptr);
    tapAt(kBack);
    settle();
    ASSERT_NE(shown<Title>(), nullptr);
    EXPECT_EQ(findLabelWithText(text("SETTINGS_NOT_SAVED")), nullptr);
}

TEST_F(SettingsTest, AListArrivingWithoutTheScreenIsKeptAndOpensNothing) {
    // No settings screen is open, so the answer opens nothing; it is logged and its text kept in
    // System.
    hostbridge::AnswerImportFileList("late.json");
    stepSeconds(0.3f);
    EXPECT_NE(shown<Title>(), nullptr);
    EXPECT_TRUE(log.contains("Error : pSystem is null!!"));
    EXPECT_EQ(System::ImportFileListText(), "late.json");

    // Nor does one arriving while the screen fades out.
    openSettings();
    tapAt(kBack);
    stepFrames(2);
    hostbridge::AnswerImportFileList("later.json");
    settle();
    EXPECT_NE(shown<Title>(), nullptr);
    EXPECT_EQ(System::ImportFileListText(), "later.json");
}

// A host that answers again and again while no frame runs (the game in the
// background) does not pile its answers up: the newest list is what arrives,
// once; 300 lists of 1 MB once held half a gigabyte.
TEST_F(SettingsTest, AnswersWaitingForAFrameKeepOnlyTheNewest) {
    // Three host threads hand over 100 lists of 1 MB each while the test runs no frame, so nothing
    // is delivered yet.
    std::vector<std::thread> hosts;
    for (int t = 0; t < 3; ++t)
        hosts.emplace_back([t] {
            for (int i = 0; i < 100; ++i)
                hostbridge::AnswerImportFileList(std::string(1u << 20, static_cast<char>('a' + t)) + ";x");
        });
    // Joining first makes newest.json surely the last of the 301 answers; without it a thread
    // could still overwrite it.
    for (std::thread& host : hosts) host.join();
    hostbridge::AnswerImportFileList("newest.json");
    for (int i = 0; i < 50; ++i) hostbridge::AnswerImportEnd();
    stepFrames(2);
    // With no screen open each delivery logs once, so a count of 1 shows that 301 lists became one
    // delivery, and likewise the 50 import ends below.
    EXPECT_EQ(log.count("Error : pSystem is null!!"), 1);
    EXPECT_EQ(log.count("Error : pTitleNewGame is null!!"), 1);
    EXPECT_EQ(System::ImportFileListText(), "newest.json");

    // An answer whose task the director dropped unrun does not hold up the next.
    hostbridge::AnswerImportFileList("dropped.json");
    // The reset drops the queued delivery. If that left a delivery marked as waiting, after.json
    // would be held back for good.
    engine::Director::instance().reset();
    launchGame();
    hostbridge::AnswerImportFileList("after.json");
    stepFrames(1);
    EXPECT_EQ(System::ImportFileListText(), "after.json");
}

TEST_F(SettingsTest, FilePagesHoldElevenAndWrapBothWays) {
    struct Case {
        int files;
        int pages;
        int lastPageRows;
    };
    // Pages round up at eleven rows: 23 files make 11, 11 and 1. No files still make one empty
    // page.
    const Case cases[] = {{0, 1, 0}, {1, 1, 1}, {11, 1, 11}, {12, 2, 1}, {23, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files);
        FileList::SetCurrentPage(1);
        const std::vector<std::string> names = Names(c.files);
        openFileList(names);
        EXPECT_EQ(shown<FileList>()->GetPageCount(), c.pages);
        EXPECT_NE(findLabelWithText("1/" + std::to_string(c.pages)), nullptr);
        const std::vector<std::string> first(names.begin(), names.begin() + std::min(c.files, 11));
        EXPECT_EQ(rows(), first);

        tapAt(kPrev);  // from the first page to the last
        EXPECT_EQ(FileList::CurrentPage(), c.pages);
        EXPECT_EQ(static_cast<int>(rows().size()), c.lastPageRows);
        EXPECT_NE(findLabelWithText(std::to_string(c.pages) + "/" + std::to_string(c.pages)), nullptr);
        tapAt(kNext);  // and on from the last to the first
        EXPECT_EQ(FileList::CurrentPage(), 1);
        EXPECT_EQ(rows(), first);
    }

    // The page is kept between visits; a shorter list falls back to page 1.
    FileList::SetCurrentPage(3);
    openFileList(Names(23));
    EXPECT_EQ(rows(), std::vector<std::string>{"file22.json"});
    // Five files fill one page, so the kept page 3 is out of range.
    openFileList(Names(5));
    EXPECT_EQ(FileList::CurrentPage(), 1);
    EXPECT_EQ(rows().size(), 5u);
}

TEST_F(SettingsTest, ChoosingAFileOpensTheSlotsInImportMode) {
    std::vector<std::string> names = Names(13);
    // Index 12 is the second row of page 2, after file11.json, and its name has spaces and a sign
    // outside ASCII.
    names[12] = "my old game ☆.json";
    FileList::SetCurrentPage(2);
    openFileList(names);
    // An empty name from a doubled or trailing ";" is no file.
    EXPECT_EQ(rows(), (std::vector<std::string>{"file11.json", "my old game ☆.json"}));
    tapAt(FileRow(1));
    stepFrames(1);
    TitleNewGame* slots = shown<TitleNewGame>();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots->GetMode(), TitleNewGame::MODE_IMPORT);
    EXPECT_EQ(GameState::getInstance()->GetBackupFIlename(), "my old game ☆.json");

    // Joined sends this as "a.json;;b.json;", and the empty pieces make no rows.
    openFileList({"a.json", "", "b.json", ""});
    EXPECT_EQ(rows(), (std::vector<std::string>{"a.json", "b.json"}));
    tapAt(kBack);
    settle();
    EXPECT_NE(shown<Title>(), nullptr);
}

}  // namespace
