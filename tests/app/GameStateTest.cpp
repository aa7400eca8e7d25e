/*
 * Covers GameState: localised texts, resource paths, money amounts, save file names and ownership
 * of the running game. Texts and resources depend on the language held by the shared GameSetting,
 * so the fixture sets it first and then has the shared GameState drop its tables and load them
 * again. MoneyUnit is static and takes its unit words from that shared state, which is why the
 * money tests choose a language before calling it. The slot and ownership tests need no files and
 * use local GameState objects.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/render/Fonts.h"
#include "tests/app/TempTree.h"

namespace {

// Builds a table in the form the game reads: rows({{"WIFE", "Wife"}}, "KOR") gives
// [{"ID":"WIFE","KOR":"Wife"}]. Texts are not escaped, so they must hold no quotes or backslashes.
// The list keeps its order and repeated IDs, which the "last row wins" checks need.
std::string rows(std::initializer_list<std::pair<const char*, const char*>> items, const char* valueKey) {
    std::string out = "[";
    for (const auto& [id, value] : items) {
        // Before the first row the string holds only the bracket, so no comma is written.
        if (out.size() > 1) out += ",";
        out += std::string("{\"ID\":\"") + id + "\",\"" + valueKey + "\":\"" + value + "\"}";
    }
    return out + "]";
}

// A small asset tree with three languages whose money units are told apart.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        tree.writeAsset("common/data/language.json",
                        "[{\"ID\":\"KOREAN\",\"NAME\":\"K\",\"PATH\":\"korean/\"},"
                        "{\"ID\":\"ENGLISH\",\"NAME\":\"E\",\"PATH\":\"english/\"},"
                        "{\"ID\":\"JAPANESE\",\"NAME\":\"J\",\"PATH\":\"japanese/\"}]");
        // In the money texts W follows the whole amount, M marks the ten thousands and E the
        // hundred millions. WIFE is there twice to test repeated IDs.
        tree.writeAsset("korean/data/system.json", rows({{"MONEY_UNIT2", "W"},
                                                         {"MONEY_UNIT", "M"},
                                                         {"MONEY_UNIT-1", "E"},
                                                         {"WIFE", "first"},
                                                         {"ONLY_KO", "ko"},
                                                         {"WIFE", "last"}},
                                                        "KOR"));
        // English has only the currency word, with its own leading space, and lacks ONLY_KO.
        tree.writeAsset("english/data/system.json", rows({{"MONEY_UNIT2", " G"}, {"WIFE", "Wife"}}, "KOR"));
        tree.writeAsset("japanese/data/system.json",
                        rows({{"MONEY_UNIT2", "Y"}, {"MONEY_UNIT", "m"}, {"MONEY_UNIT-1", "o"}}, "KOR"));
        // LOGO is also in the English local table, MALE_HEAD only here and TITLE only there, which
        // covers the three ways an overlay can turn out.
        tree.writeAsset("common/data/resource.json", rows({{"HAPPY", "common/images/happy#.png"},
                                                           {"LOGO", "common/images/logo.png"},
                                                           {"MALE_HEAD", "common/images/head.png"}},
                                                          "PATH"));
        tree.writeAsset(
            "english/data/local_resource.json",
            rows({{"LOGO", "english/images/logo.png"}, {"TITLE", "english/images/title.png"}}, "PATH"));
        // The shared object may have been created under an earlier test's tree, and its
        // constructor read the table from there, so it must read this one explicitly.
        setting()->LoadLanguageTable();
    }
    void TearDown() override {
        // The shared state outlives the test; without this its texts would remain for the next
        // one.
        GameState::getInstance()->Release();
        setting()->SetLanguage(GameSetting::LANGUAGE_KOREAN);
    }

    static GameSetting* setting() { return GameSetting::getInstance(); }
    static GameState* state() { return GameState::getInstance(); }

    // The order matters: Init loads the tables of whatever language is set at that moment, and
    // Release first empties those of the previous one.
    void useLanguage(GameSetting::Language language) {
        setting()->SetLanguage(language);
        state()->Release();
        state()->Init();
    }

    TempTree tree;
};

TEST_F(GameStateTest, InitReadsTheCurrentLanguagesTexts) {
    useLanguage(GameSetting::LANGUAGE_ENGLISH);
    EXPECT_EQ(state()->GetLanguagePath(), "english/");
    EXPECT_STREQ(state()->GetSystemString("WIFE"), "Wife");
    // An ID missing from the current language gives an empty text, not the one of another
    // language.
    EXPECT_STREQ(state()->GetSystemString("ONLY_KO"), "");

    useLanguage(GameSetting::LANGUAGE_KOREAN);
    EXPECT_EQ(state()->GetLanguagePath(), "korean/");
    EXPECT_STREQ(state()->GetSystemString("WIFE"), "last");  // a repeated ID: the last row wins
    EXPECT_STREQ(state()->GetSystemString("ONLY_KO"), "ko");
}

TEST_F(GameStateTest, InitPointsTheDefaultFontAtTheGamesLanguage) {
    const std::pair<GameSetting::Language, const char*> cases[] = {
        {GameSetting::LANGUAGE_JAPANESE, "ja"},
        {GameSetting::LANGUAGE_KOREAN, "ko"},
        {GameSetting::LANGUAGE_ENGLISH, "en"},
    };
    for (const auto& [language, code] : cases) {
        useLanguage(language);
        EXPECT_EQ(engine::Fonts::instance().language(), code);
    }
}

TEST_F(GameStateTest, LanguageResourcesOverlayTheCommonOnes) {
    useLanguage(GameSetting::LANGUAGE_ENGLISH);
    EXPECT_STREQ(state()->GetResource("LOGO"), "english/images/logo.png");
    EXPECT_STREQ(state()->GetResource("MALE_HEAD"), "common/images/head.png");
    EXPECT_STREQ(state()->GetResource("TITLE"), "english/images/title.png");
    EXPECT_STREQ(state()->GetResource("NO_SUCH_KEY"), "");
    // The number takes the place of the "#" in the HAPPY path: happy#.png with 7 becomes
    // happy7.png.
    EXPECT_EQ(state()->GetHappyFilename(7), "common/images/happy7.png");

    // Korean has no local file: logged, and the common rows are all there is.
    engine::LogCapture log;
    useLanguage(GameSetting::LANGUAGE_KOREAN);
    EXPECT_TRUE(log.contains("open failed : \n korean/data/local_resource.json"));
    EXPECT_STREQ(state()->GetResource("LOGO"), "common/images/logo.png");
    // TITLE came from the English file, so an empty result shows that nothing of the old overlay
    // stays behind after a language change.
    EXPECT_STREQ(state()->GetResource("TITLE"), "");
}

TEST_F(GameStateTest, TextPointersSurviveLaterLookUps) {
    useLanguage(GameSetting::LANGUAGE_ENGLISH);
    // Callers may keep these pointers while the texts stay loaded, even the one for an unknown ID.
    const char* wife = state()->GetSystemString("WIFE");
    const char* missing = state()->GetSystemString("UNKNOWN");
    // Unknown IDs in great number: a shared result buffer, or storage that moves when it grows,
    // would spoil the pointers taken above.
    for (int i = 0; i < 1000; ++i) state()->GetSystemString("FILLER_" + std::to_string(i));
    EXPECT_STREQ(wife, "Wife");
    EXPECT_STREQ(missing, "");
    EXPECT_EQ(wife, state()->GetSystemString("WIFE"));

    state()->Release();
    // Looked up again instead of read through the old pointer, which is only expected to last
    // while the texts are loaded.
    EXPECT_STREQ(state()->GetSystemString("WIFE"), "");
}

TEST_F(GameStateTest, MalformedRowsContributeNothing) {
    // Between the good rows A and D stand a bare number, an ID that is a list, a KOR that is an
    // object and a row without KOR. D shows that reading continues after them.
    tree.writeAsset(
        "english/data/system.json",
        "[{\"ID\":\"A\",\"KOR\":\"a\"}, 5, {\"ID\":[1],\"KOR\":\"x\"}, {\"ID\":\"B\",\"KOR\":{}}, "
        "{\"ID\":\"C\"}, {\"ID\":\"D\",\"KOR\":\"d\"}]");
    // An object where a list of rows belongs adds nothing, so LOGO keeps its common path.
    tree.writeAsset("english/data/local_resource.json", "{\"ID\":\"LOGO\"}");
    useLanguage(GameSetting::LANGUAGE_ENGLISH);
    EXPECT_STREQ(state()->GetSystemString("A"), "a");
    EXPECT_STREQ(state()->GetSystemString("B"), "");
    EXPECT_STREQ(state()->GetSystemString("C"), "");
    EXPECT_STREQ(state()->GetSystemString("D"), "d");
    EXPECT_STREQ(state()->GetResource("LOGO"), "common/images/logo.png");

    // A file that breaks off gives none of its rows, not just the first ones.
    tree.writeAsset("english/data/system.json", "[{\"ID\":\"A\",\"KOR\":\"a\"}, {\"ID\":\"D\",\"KO");
    tree.writeAsset("english/data/local_resource.json", "[{\"ID\":\"LOGO\",\"PATH\":\"english/logo.png\"},");
    engine::LogCapture log;
    useLanguage(GameSetting::LANGUAGE_ENGLISH);
    EXPECT_TRUE(log.contains("open failed : \n english/data/system.json"));
    // A was loaded a moment ago and is complete in the torn file too; it must come from neither.
    EXPECT_STREQ(state()->GetSystemString("A"), "");
    EXPECT_STREQ(state()->GetResource("LOGO"), "common/images/logo.png");
}

// One amount with its expected text in both systems: English puts a comma every three digits,
// Korean a unit word every four.
struct MoneyCase {
    int amount;
    // MONEY_SIGNED writes a plus even before 0, MONEY_MINUS_ONLY marks only negative amounts, and
    // MONEY_UNSIGNED drops the sign, so -5 shows as 5.
    GameState::MONEY_FORMAT format;
    const char* english;
    const char* korean;
};

TEST_F(GameStateTest, MoneyUnitInBothNumberSystems) {
    using G = GameState;
    // 123456789 splits into 1 hundred million, 2345 ten thousands and 6789, hence 1E2345M6789W.
    // Groups that are zero are left out, so 100000005 is 1E5W and -10000 is -1MW, but 0 itself
    // still prints 0W. INT_MIN is included because its magnitude, 2147483648, does not fit an int:
    // negating it as an int would overflow.
    const MoneyCase cases[] = {
        {0, G::MONEY_SIGNED, "+0 G", "+0W"},
        {1234567, G::MONEY_MINUS_ONLY, "1,234,567 G", "123M4567W"},
        {-10000, G::MONEY_SIGNED, "-10,000 G", "-1MW"},
        {123456789, G::MONEY_UNSIGNED, "123,456,789 G", "1E2345M6789W"},
        {100000000, G::MONEY_SIGNED, "+100,000,000 G", "+1EW"},
        {0, G::MONEY_UNSIGNED, "0 G", "0W"},
        {10000, G::MONEY_MINUS_ONLY, "10,000 G", "1MW"},
        {100, G::MONEY_MINUS_ONLY, "100 G", "100W"},
        {1000, G::MONEY_SIGNED, "+1,000 G", "+1000W"},
        {-5, G::MONEY_MINUS_ONLY, "-5 G", "-5W"},
        {-5, G::MONEY_UNSIGNED, "5 G", "5W"},
        {100000005, G::MONEY_UNSIGNED, "100,000,005 G", "1E5W"},
        {INT_MAX, G::MONEY_SIGNED, "+2,147,483,647 G", "+21E4748M3647W"},
        {INT_MIN, G::MONEY_SIGNED, "-2,147,483,648 G", "-21E4748M3648W"},
        {INT_MIN, G::MONEY_UNSIGNED, "2,147,483,648 G", "21E4748M3648W"},
    };
    useLanguage(GameSetting::LANGUAGE_ENGLISH);
    for (const MoneyCase& c : cases)
        EXPECT_STREQ(GameState::MoneyUnit(c.amount, c.format), c.english) << c.amount << " / " << c.format;
    useLanguage(GameSetting::LANGUAGE_KOREAN);
    for (const MoneyCase& c : cases)
        EXPECT_STREQ(GameState::MoneyUnit(c.amount, c.format), c.korean) << c.amount << " / " << c.format;
}

TEST_F(GameStateTest, MoneyUnitInJapaneseUsesItsOwnUnits) {
    useLanguage(GameSetting::LANGUAGE_JAPANESE);
    EXPECT_STREQ(GameState::MoneyUnit(123456789, GameState::MONEY_SIGNED), "+1o2345m6789Y");
    // -20000 is 2 ten thousands with nothing left over; the empty last group vanishes, but the Y
    // after it must not.
    EXPECT_STREQ(GameState::MoneyUnit(-20000, GameState::MONEY_MINUS_ONLY), "-2mY")
        << "a round amount keeps its currency word";
}

TEST(GameStateSlots, SlotNumbersNameTheSaveFiles) {
    GameState state;
    // Until a slot is set there is no file name at all.
    EXPECT_EQ(state.GetSaveFilename(), "");
    const char* files[] = {"save.json", "save2.json", "save3.json", "save4.json", "save5.json"};
    // Slots count from 0 but the files from 1, and the first has no number: slot 0 is save.json,
    // slot 1 is save2.json.
    for (int slot = 0; slot < 5; ++slot) {
        state.SetSaveSlot(slot);
        EXPECT_EQ(state.GetSaveFilename(), files[slot]);
    }
    // Numbers outside 0 to 4 are not refused: they all lead to the last file, negative ones
    // included.
    for (int outside : {-1, 5, 1000}) {
        state.SetSaveSlot(outside);
        EXPECT_EQ(state.GetSaveFilename(), "save5.json") << outside;
    }
    state.SetBackupFIlename("backup_2024.json");
    EXPECT_EQ(state.GetBackupFIlename(), "backup_2024.json");
    // Null is accepted and clears the name.
    state.SetBackupFIlename(nullptr);
    EXPECT_EQ(state.GetBackupFIlename(), "");
}

// The running game is opaque here; a counting deleter stands in for it.
int g_deleted = 0;
// Only counts and never touches the pointer, which in this test does not point at a real game.
void countDelete(GameData*) {
    ++g_deleted;
}

TEST(GameStateGame, OwnsTheRunningGameUntilDeleted) {
    // Two ints lend their addresses, giving two distinct pointers that are compared but never read
    // through.
    int first = 0, second = 0;
    GameData* a = reinterpret_cast<GameData*>(&first);
    GameData* b = reinterpret_cast<GameData*>(&second);
    g_deleted = 0;
    {
        // Lives in an inner block so that its destructor has run before the last count is checked.
        GameState state;
        EXPECT_FALSE(state.IsExistGame());
        state.AdoptGame(a, countDelete);
        EXPECT_TRUE(state.IsExistGame());
        EXPECT_EQ(state.GetGameInstance(), a);
        state.AdoptGame(b, countDelete);  // the old game goes first
        EXPECT_EQ(g_deleted, 1);
        EXPECT_EQ(state.GetGameInstance(), b);
        state.DeleteGame();
        // With no game left, a second delete must not call the deleter again; the count stays at
        // 2.
        state.DeleteGame();
        EXPECT_EQ(g_deleted, 2);
        EXPECT_FALSE(state.IsExistGame());
        state.AdoptGame(a, countDelete);
    }
    EXPECT_EQ(g_deleted, 3);  // the destructor ends the last one
}

}  // namespace
