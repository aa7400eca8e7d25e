/*
 * Checks how GameSetting picks, saves and loads the player's options in setting.json, and how it
 * answers look-ups from the language table. On a first start IsLoadable is false, Init takes the
 * language from the device and Save writes the file; later starts go through Load. The constructor
 * reads the language table, so a test must have the table in place before it creates a
 * GameSetting. Each test works on its own objects instead of the shared instance, so options pass
 * from one object to another only through the file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/GameSetting.h"
#include "app/SafeFile.h"
#include "engine/base/Log.h"
#include "engine/os/Application.h"
#include "tests/app/TempTree.h"

namespace {

// JAPANESE appears twice with the same path but different names, which lets the look-up test see
// which row counts.
const char* const kLanguages =
    "[{\"ID\":\"KOREAN\",\"NAME\":\"\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4\",\"PATH\":\"korean/\"},"
    " {\"ID\":\"ENGLISH\",\"NAME\":\"English\",\"PATH\":\"english/\"},"
    " {\"ID\":\"JAPANESE\",\"NAME\":\"Japanese\",\"PATH\":\"japanese/\"},"
    " {\"ID\":\"JAPANESE\",\"NAME\":\"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\",\"PATH\":\"japanese/\"}]";

class GameSettingTest : public ::testing::Test {
protected:
    void SetUp() override { tree.writeAsset("common/data/language.json", kLanguages); }
    void TearDown() override { engine::Application::overrideDeviceLanguage(""); }

    // Returns the raw text, so comparisons also cover the key order and the closing newline.
    std::string settingFile() const { return TempTree::read(tree.dataPath("setting.json")); }

    TempTree tree;
};

TEST_F(GameSettingTest, FirstStartPicksTheLanguageFromTheDevice) {
    // Korean is stored as 0, English as 1 and Japanese as 2; a language the game lacks ("fr")
    // falls back to 1.
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "{\"AUTO_SHOT\":false,\"EFFECT\":false,\"LANGUAGE\":1,\"MUSIC\":false,\"SCREEN_SIZE\":1}\n"},
        {"ko", "{\"AUTO_SHOT\":false,\"EFFECT\":false,\"LANGUAGE\":0,\"MUSIC\":false,\"SCREEN_SIZE\":1}\n"},
        {"ja", "{\"AUTO_SHOT\":false,\"EFFECT\":false,\"LANGUAGE\":2,\"MUSIC\":false,\"SCREEN_SIZE\":1}\n"},
        {"en", "{\"AUTO_SHOT\":false,\"EFFECT\":false,\"LANGUAGE\":1,\"MUSIC\":false,\"SCREEN_SIZE\":1}\n"},
    };
    for (const auto& [code, expected] : cases) {
        engine::Application::overrideDeviceLanguage(code);
        // The file of the previous pass would make IsLoadable true and hide the first start.
        std::remove(tree.dataPath("setting.json").c_str());
        GameSetting setting;
        EXPECT_FALSE(setting.IsLoadable());
        setting.Init();
        setting.Save();
        // The same object now answers true, so IsLoadable looks at the disk at each call.
        EXPECT_TRUE(setting.IsLoadable());
        EXPECT_EQ(settingFile(), expected) << code;
    }
}

TEST_F(GameSettingTest, InitChangesOnlyTheLanguage) {
    engine::Application::overrideDeviceLanguage("ja");
    GameSetting setting;
    // These differ from the values of a fresh object (no auto shot, screen size 1, music on), so
    // an Init that reset them would be noticed.
    setting.SetAutoShot(true);
    setting.SetScreenSize(GameSetting::SCREEN_640X960);
    setting.musicOff = true;
    setting.Init();
    EXPECT_EQ(setting.GetLanguage(), GameSetting::LANGUAGE_JAPANESE);
    EXPECT_TRUE(setting.IsAutoShot());
    EXPECT_EQ(setting.GetScreenSize(), GameSetting::SCREEN_640X960);
    EXPECT_TRUE(setting.musicOff);
    EXPECT_FALSE(setting.effectOff);
}

TEST_F(GameSettingTest, SavedValuesLoadBack) {
    GameSetting written;
    written.SetAutoShot(true);
    // Stored as 0, while a fresh object writes 1; a Load that skipped the key would show.
    written.SetScreenSize(GameSetting::SCREEN_320X480);
    written.SetLanguage(GameSetting::LANGUAGE_JAPANESE);
    written.musicOff = true;
    written.effectOff = true;
    written.Save();
    EXPECT_EQ(settingFile(),
              "{\"AUTO_SHOT\":true,\"EFFECT\":true,\"LANGUAGE\":2,\"MUSIC\":true,\"SCREEN_SIZE\":0}\n");

    // A second object, so that the values can only have come from the file.
    GameSetting read;
    read.Load();
    EXPECT_TRUE(read.IsAutoShot());
    EXPECT_EQ(read.GetScreenSize(), GameSetting::SCREEN_320X480);
    EXPECT_EQ(read.GetLanguage(), GameSetting::LANGUAGE_JAPANESE);
    EXPECT_TRUE(read.musicOff);
    EXPECT_TRUE(read.effectOff);
}

// Whatever the file lacks or holds in the wrong form reads as off / 0.
TEST_F(GameSettingTest, MissingAndMistypedKeysReadAsOffOrZero) {
    struct Case {
        const char* file;
        int language;
        bool music;
    };
    // A number counts as a language only if it is whole and between 0 and 2: 1e30 fits no int, 3
    // and -1 are out of range, and 1.5 is not cut down to 1. Each of these reads as 0, Korean.
    const Case cases[] = {
        {"{\"LANGUAGE\":2}", 2, false},
        {"{\"MUSIC\":true}", 0, true},
        {"{\"LANGUAGE\":\"two\",\"MUSIC\":\"yes\",\"SCREEN_SIZE\":[1]}", 0, false},
        {"{\"LANGUAGE\":1e30,\"MUSIC\":{}}", 0, false},
        {"{\"LANGUAGE\":3}", 0, false},  // no such language: its texts would all be empty
        {"{\"LANGUAGE\":-1}", 0, false},
        {"{\"MUSIC\":1,\"LANGUAGE\":1.5}", 0, true},  // 1 and 0 are flags too
    };
    for (const Case& c : cases) {
        tree.writeData("setting.json", c.file);
        GameSetting setting;
        // Set away from 0 and false beforehand: Load must overwrite options whose keys are absent,
        // not keep the old values. The screen size then becomes 0, not the 1 of a fresh object.
        setting.SetScreenSize(GameSetting::SCREEN_640X960);
        setting.SetAutoShot(true);
        setting.effectOff = true;
        setting.Load();
        EXPECT_EQ(setting.GetLanguage(), c.language) << c.file;
        EXPECT_EQ(setting.musicOff, c.music) << c.file;
        EXPECT_FALSE(setting.IsAutoShot()) << c.file;
        EXPECT_EQ(setting.GetScreenSize(), 0) << c.file;
        EXPECT_FALSE(setting.effectOff) << c.file;
    }
}

TEST_F(GameSettingTest, InvalidFileIsLoggedAndNotRewrittenByLoad) {
    for (const char* file : {"{not json", "[1,2,3]"}) {
        tree.writeData("setting.json", file);
        GameSetting setting;
        setting.SetLanguage(GameSetting::LANGUAGE_JAPANESE);
        engine::LogCapture log;
        // IsLoadable is true for a file that does not parse, so a caller has to look at the result
        // of Load as well.
        ASSERT_TRUE(setting.IsLoadable());
        EXPECT_FALSE(setting.Load()) << file;  // the start-up then writes the defaults
        // A file rejected as a whole changes no option, unlike a readable file with missing keys,
        // which resets them.
        EXPECT_EQ(setting.GetLanguage(), GameSetting::LANGUAGE_JAPANESE) << file;
        EXPECT_EQ(settingFile(), file);
    }
}

TEST_F(GameSettingTest, LanguageTableLookUps) {
    GameSetting setting;
    EXPECT_EQ(setting.GetLanguagePath("KOREAN"), "korean/");
    EXPECT_EQ(setting.GetLanguageName("ENGLISH"), "English");
    EXPECT_EQ(setting.GetLanguageName("JAPANESE"), "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e");  // last row wins
    EXPECT_EQ(setting.GetLanguagePath("FRENCH"), "");
    EXPECT_EQ(setting.GetLanguageName("FRENCH"), "");
    EXPECT_EQ(setting.GetSaveSlotMax(), 5);
}

TEST_F(GameSettingTest, MissingOrBrokenLanguageTableLeavesEveryLookUpEmpty) {
    const std::string table(kLanguages);
    // The cut table ends inside the second row, right after its opening "ID" quote. The Korean row
    // before it is complete, yet its look-up must be empty too: a table that breaks off is dropped
    // entirely.
    const struct {
        const char* what;
        std::string text;  // written as the table when present
        bool present;
    } cases[] = {
        {"missing", "", false},
        {"cut short after the first row", table.substr(0, table.find("ENGLISH")), true},
    };
    for (const auto& c : cases) {
        if (c.present)
            tree.writeAsset("common/data/language.json", c.text);
        else
            std::remove(tree.assetPath("common/data/language.json").c_str());
        // The capture has to exist before the object, because the constructor reads the table and
        // logs the failure.
        engine::LogCapture log;
        GameSetting setting;
        EXPECT_TRUE(log.contains("open failed : \n common/data/language.json")) << c.what;
        EXPECT_EQ(setting.GetLanguagePath("KOREAN"), "") << c.what;
        EXPECT_EQ(setting.GetLanguageName("ENGLISH"), "") << c.what;
    }
}

TEST_F(GameSettingTest, ShippedLanguageTableHasTheThreeLanguages) {
    // Turns from the temporary tree to the assets in the source folder, before the constructor
    // reads the table. The build has to define BRENVALE_SOURCE_DIR.
    engine::FileUtils::instance().setAssetRoot(BRENVALE_SOURCE_DIR "/assets");
    GameSetting setting;
    EXPECT_EQ(setting.GetLanguagePath("KOREAN"), "korean/");
    EXPECT_EQ(setting.GetLanguagePath("ENGLISH"), "english/");
    EXPECT_EQ(setting.GetLanguagePath("JAPANESE"), "japanese/");
    EXPECT_EQ(setting.GetLanguageName("ENGLISH"), "English");
}

}  // namespace

namespace {

TEST_F(GameSettingTest, AFailedWriteIsReportedOnceAndKeepsTheOldFile) {
    GameSetting setting;
    setting.SetLanguage(GameSetting::LANGUAGE_ENGLISH);
    ASSERT_TRUE(setting.Save());
    // English settings; they must survive the failing writes and later become the previous copy.
    const std::string good = settingFile();
    // A write that fails half way (full disk): the old file stays whole.
    safefile::SetFaultHook([](safefile::Step step, const std::string&) { return step != safefile::Step::Write; });
    // A different language, so that a failed write that still touched the file would change its
    // text.
    setting.SetLanguage(GameSetting::LANGUAGE_JAPANESE);
    engine::LogCapture log;
    EXPECT_FALSE(setting.Save());
    EXPECT_FALSE(setting.Save());
    // The hook is not tied to this object; left in place, it would make the writes of later tests
    // fail as well.
    safefile::SetFaultHook(nullptr);
    // Two failed writes leave one notice, and taking it clears it.
    EXPECT_TRUE(setting.TakeSaveFailureNotice());
    EXPECT_FALSE(setting.TakeSaveFailureNotice());  // once, not at every write
    EXPECT_EQ(settingFile(), good);
    // With the hook gone the Japanese settings go through, no notice is raised, and the English
    // text moves to setting.json.prev.
    EXPECT_TRUE(setting.Save());
    EXPECT_FALSE(setting.TakeSaveFailureNotice());
    // The write before is kept as the previous copy.
    EXPECT_EQ(TempTree::read(tree.dataPath("setting.json.prev")), good);
}

TEST_F(GameSettingTest, OnlyARegularFileIsRead) {
    // Opening a pipe for reading normally blocks until someone writes to it, so a Load that did
    // not check the kind of file first could hang the start.
    ASSERT_EQ(0, mkfifo(tree.dataPath("setting.json").c_str(), 0600));
    GameSetting setting;
    EXPECT_FALSE(setting.IsLoadable());  // a first start, which cannot write over it either
    EXPECT_FALSE(setting.Load());
    EXPECT_FALSE(setting.Save());
}

TEST_F(GameSettingTest, LanguageRowsThatAreNotTextsAreSkipped) {
    // Three rows have one field of the wrong type each: a number as NAME, a list as ID, an object
    // as PATH. The good ENGLISH row comes last to show that reading goes on past them.
    tree.writeAsset("common/data/language.json",
                    "[{\"ID\":\"KOREAN\",\"NAME\":7,\"PATH\":\"korean/\"},"
                    " {\"ID\":[\"ENGLISH\"],\"NAME\":\"English\",\"PATH\":\"english/\"},"
                    " {\"ID\":\"JAPANESE\",\"NAME\":\"Japanese\",\"PATH\":{\"x\":1}},"
                    " {\"ID\":\"ENGLISH\",\"NAME\":\"English\",\"PATH\":\"english/\"}]");
    engine::LogCapture log;
    GameSetting setting;  // would abort on a number read as a text
    EXPECT_EQ(setting.GetLanguagePath("ENGLISH"), "english/");
    // The path in this row was a proper text, but one bad field discards the whole row.
    EXPECT_EQ(setting.GetLanguagePath("KOREAN"), "");
    EXPECT_EQ(setting.GetLanguageName("JAPANESE"), "");
    EXPECT_EQ(3, log.count("language row skipped"));
}

}  // namespace
