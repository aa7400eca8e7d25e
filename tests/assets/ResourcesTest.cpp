// Every picture and sound the game names must exist in the built asset tree and load, in every
// language: the keys the code looks up, the numbered face and happiness pictures, the image files
// of the data tables, and the effects and themes of the sound service.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "tests/support/EngineFixture.h"
#include "ui/NodeHelpers.h"

namespace {

namespace fs = std::filesystem;

// Tables and code are read from the source tree, while the pictures and sounds are looked for in
// the asset tree, so a file that exists only in the sources still counts as missing.
const fs::path kSource = BRENVALE_SOURCE_DIR;
const fs::path kAssets = BRENVALE_TEST_ASSETS;
const char* const kLanguages[] = {"korean", "english", "japanese"};

// The keys the screens look up. The scan of the sources below finds the literal look-ups as the
// screens are written; this list makes sure none of them is forgotten before that.
const char* const kScreenKeys[] = {
    "GRANDFA_HEAD",
    "GRANDMA_HEAD",
    "SON_HEAD",
    "DAUGHTER_HEAD",
    "WIFE_HEAD",
    "CHARACTER_MAID",
    "CHARACTER_TUTOR",
    "CHARACTER_LAWYER",
    "CHARACTER_SLAVE",
    "CHARACTER_GRANDFA",
    "CHARACTER_GRANDMA",
    "CHARACTER_SON",
    "CHARACTER_DAUGHTER",
    "CHARACTER_SOLDIER_BACK",
    "STATUS_BAR",
    "MENU_BUTTON",
    "MENU_BUTTON_LONG",
    "EVENT_BUTTON",
    "OK_BUTTON",
    "CANCEL_BUTTON",
    "GREEN_BUTTON",
    "GRAY_BUTTON",
    "BLUE_BUTTON",
    "SMALL_BUTTON",
    "MESSAGE_BOX",
    "LIST_PANEL",
    "SPOT_PANEL",
    "PANEL",
    "ANCESTOR_LIST",
    "JUDGE_LIST",
    "PROJECT_PANEL",
    "CHECK",
    "GAUGE_FRAME",
    "GAUGE_BAR",
    "GREEN_BAR",
    "BLANK_BAR",
    "TEXT_FIELD",
    "BOX_LINE",
    "SPERM",
    "AP_MARK",
    "CLEAR_MARK",
    "HOME",
    "CAR",
    "EMPLOYEE_MARK",
    "ROOM",
    "HOLY",
    "CHANGE_EVENT",
    "DIE_EVENT",
    "DIE_EVENT2",
    "ELECTION_EVENT",
    "PRESIDENT_EVENT",
    "ART",
    "PROPOSE_BACK",
    "PROPOSE_SCENE",
    "PROPOSE_MAN",
    "PROPOSE_MAN2",
    "PROPOSE_WOMAN",
    "PROPOSE_WOMAN2",
    "PROPOSE_GROUND",
    "PROPOSE_SUCCESS",
    "PROPOSE_FAILED",
    "OVUM",
    "HCL",
    "LOVE",
    "READY",
    "START",
    "PREGNANCY_SUCCESS",
    "PREGNANCY_FAILED",
    "TUTORIAL",
    "TRIAL_DIVORCE",
    "TRIAL_DISOWN",
    "TRIAL_FIRE",
    "TRIAL_SUCCEED",
    "TRIAL_BACK",
    "TRIAL_ANI1",
    "TRIAL_ANI2",
    "TRIAL_WIN",
    "TRIAL_LOSE",
    "PROJECT_IDOL",
    "PROJECT_HOLY",
    "PROJECT_WAR",
    "PROJECT_SANSAM",
    "PROJECT_ROCKET",
    "PROJECT_ELECTION",
    "BACKGROUND_STAGE",
    "CROWD",
    "CROWD2",
    "SONG",
    "WAR_BACKGROUND",
    "CRASH",
    "SPACE_ENDING",
    "ELECTION_ENDING",
    "TITLE_BG",
    "TITLE",
    "STAFF",
    "HUNTING_BUTTON",
    "PROPOSE_BUTTON",
    "SEX_BUTTON",
    "MERCHANT_BUTTON",
    "HIRE_BUTTON",
    "WASTE_BUTTON",
    "JUDGE_BUTTON",
    "FAMILY_TREE_BUTTON",
    "PROJECT_BUTTON",
    "FAMILY_BUTTON",
    "END_BUTTON",
    "SYSTEM_BUTTON",
};

// Keys whose file name holds a "#", and how many numbers the game puts there: four faces of
// each sex, happiness divided by ten.
const std::map<std::string, int> kNumberedKeys = {
    {"MALE_HEAD", 4}, {"FEMALE_HEAD", 4}, {"CHARACTER_MALE", 4}, {"CHARACTER_FEMALE", 4}, {"HAPPY", 11}};

// Pictures that show words: each language has its own.
const char* const kWordedKeys[] = {"TITLE",
                                   "TUTORIAL",
                                   "STAFF",
                                   "READY",
                                   "START",
                                   "PREGNANCY_SUCCESS",
                                   "PREGNANCY_FAILED",
                                   "PROPOSE_SUCCESS",
                                   "PROPOSE_FAILED",
                                   "TRIAL_WIN",
                                   "TRIAL_LOSE",
                                   "HUNTING_BUTTON",
                                   "END_BUTTON"};

// The sound service's fixed files; the scan below adds every sound path written in the sources.
const char* const kEffects[] = {
    "common/sound/yes.wav",     "common/sound/success.wav", "common/sound/fail.wav",
    "common/sound/base.wav",    "common/sound/scream1.wav", "common/sound/scream2.wav",
    "common/sound/scream3.wav", "common/sound/final.wav",   "common/sound/erase.wav",
    "common/sound/hire.wav",    "common/sound/item.wav",    "common/sound/rocket.wav",
    "common/sound/hero_die.wav"};
// Kept apart from the effects because these are opened as music and held to other length limits.
const char* const kThemes[] = {"common/sound/town.mp3", "common/sound/battle.mp3", "common/sound/pub.mp3",
                               "common/sound/victory.mp3"};

const char* const kDataTables[] = {"job.json", "spot.json", "item.json", "hire.json", "luxury.json"};

// A file that cannot be opened gives an empty string, not an error; callers see it as text without
// matches or as JSON that does not parse.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Text that does not parse gives a null value, and looping over that visits no rows. A broken or
// absent table therefore shows up in the tests as missing keys or images instead of stopping the
// run here.
Json::Value ReadJson(const fs::path& path) {
    Json::Value value;
    Json::Reader reader;
    if (!reader.parse(ReadFile(path), value, false)) return Json::Value();
    return value;
}

// Common rows first, then the language's rows over them, as the game reads them.
std::map<std::string, std::string> ResourceTable(const std::string& language) {
    std::map<std::string, std::string> table;
    for (const fs::path& file : {kSource / "assets/common/data/resource.json",
                                 kSource / "assets" / language / "data/local_resource.json"}) {
        // Plain assignment lets the later file win: a key present in both files ends up with the
        // path from local_resource.json, and a key found only in the common file keeps its common
        // path.
        const Json::Value rows = ReadJson(file);
        for (const Json::Value& row : rows) table[row["ID"].asString()] = row["PATH"].asString();
    }
    return table;
}

// Finds only calls whose argument is a single literal. The whole file is searched as one text, so
// a call broken across lines still matches through the \s* parts. A key passed in a variable is
// not seen and has to stand in kScreenKeys or kNumberedKeys.
std::set<std::string> KeysLookedUpInCode() {
    static const std::regex lookUp(R"re(GetResource\(\s*"([A-Z0-9_]+)"\s*\))re");
    std::set<std::string> keys;
    for (const char* dir : {"app", "model", "ui", "screens"}) {
        // The directory iterator throws on a folder that does not exist, so an absent one is
        // passed over.
        if (!fs::exists(kSource / dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            // The matches point into this string, so it must be a named variable that outlives the
            // loop below.
            const std::string text = ReadFile(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), lookUp), end; it != end; ++it)
                keys.insert((*it)[1]);
        }
    }
    return keys;
}

// Asset paths written as literals in the sources, like the sound service's files or the logo.
std::set<std::string> PathsInCode(const std::regex& pattern) {
    // The pattern must put the path in its first group, since that group is what gets collected.
    // Unlike the key scan, this one does not filter by file extension.
    std::set<std::string> paths;
    for (const char* dir : {"app", "model", "ui", "screens"}) {
        if (!fs::exists(kSource / dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / dir)) {
            const std::string text = ReadFile(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
                paths.insert((*it)[1]);
        }
    }
    return paths;
}

std::set<std::string> SoundPathsInCode() {
    // The quotes in the pattern stand outside the group: only a literal that is a complete path
    // matches, and the path comes back without them. The inner group for the extension is not
    // used.
    return PathsInCode(std::regex(R"re("(common/sound/[A-Za-z0-9_]+\.(wav|mp3|ogg))")re"));
}

// Joins the hand-written list, the numbered keys and the scan result. The set drops the overlap,
// so a key may be listed by hand and also be found in the code.
std::set<std::string> AllKeys() {
    std::set<std::string> keys(std::begin(kScreenKeys), std::end(kScreenKeys));
    for (const auto& [key, count] : kNumberedKeys) keys.insert(key);
    const std::set<std::string> used = KeysLookedUpInCode();
    keys.insert(used.begin(), used.end());
    return keys;
}

// The file names a key stands for: one, or one per number for the "#" keys.
std::vector<std::string> FileNames(const std::string& key, const std::string& path) {
    // The numbers start at 0 and stop before the count: a MALE_HEAD path "face#.png" gives
    // face0.png to face3.png, and HAPPY runs from 0 to 10. Only the first "#" is filled in.
    const auto numbered = kNumberedKeys.find(key);
    if (numbered == kNumberedKeys.end()) return {path};
    std::vector<std::string> names;
    const std::size_t hash = path.find('#');
    for (int n = 0; n < numbered->second; ++n)
        names.push_back(hash == std::string::npos
                            ? path
                            : path.substr(0, hash) + std::to_string(n) + path.substr(hash + 1));
    return names;
}

// Looks at every text field of every row instead of at fixed field names, so a new picture column
// is covered without a change here. The suffix must be exactly ".png" in lower case, and an image
// named by several rows is returned once for each.
std::vector<std::string> TableImages() {
    std::vector<std::string> images;
    for (const char* table : kDataTables) {
        for (const Json::Value& row : ReadJson(kSource / "assets/common/data" / table)) {
            for (const std::string& name : row.getMemberNames()) {
                const Json::Value& value = row[name];
                // The length test comes first because size() - 4 is unsigned and would wrap round
                // for shorter texts; it also drops a bare ".png".
                if (value.isString() && value.asString().size() > 4 &&
                    value.asString().compare(value.asString().size() - 4, 4, ".png") == 0)
                    images.push_back(value.asString());
            }
        }
    }
    return images;
}

struct PictureSize {
    int width = 0;
    int height = 0;
};

// A picture that cannot be loaded gives 0 x 0. That would fit under any upper limit, so a caller
// that checks maximum sizes must also check that the width is above 0.
PictureSize SizeOf(const std::string& assetName) {
    SDL_Surface* surface = IMG_Load((kAssets / assetName).string().c_str());
    if (!surface) return {};
    PictureSize size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

}  // namespace

TEST(ResourceTables, EveryKeyNamesAnExistingFileInEveryLanguage) {
    const std::set<std::string> keys = AllKeys();
    for (const char* language : kLanguages) {
        const auto table = ResourceTable(language);
        for (const std::string& key : keys) {
            const auto row = table.find(key);
            // A missing row and an empty path are reported alike, and the loop goes on, so one run
            // lists every gap. The continue is needed because row may be the end iterator, which
            // must not be read below.
            if (row == table.end() || row->second.empty()) {
                ADD_FAILURE() << language << ": no picture for " << key;
                continue;
            }
            for (const std::string& name : FileNames(key, row->second))
                EXPECT_TRUE(fs::is_regular_file(kAssets / name)) << language << ": " << key << " -> " << name;
        }
    }
}

TEST(ResourceTables, PicturesWithWordsAreTheLanguagesOwn) {
    for (const char* language : kLanguages) {
        // Not const, because operator[] below adds an empty path for a key that is absent. An
        // empty path does not start with the language folder, so the missing key fails the check.
        // rfind with position 0 tests only the start of the path: "english/x.png" gives 0 for
        // "english/", "common/x.png" gives npos.
        auto table = ResourceTable(language);
        for (const char* key : kWordedKeys)
            EXPECT_EQ(table[key].rfind(std::string(language) + "/", 0), 0u)
                << language << ": " << key << " -> " << table[key];
    }
}

TEST(DataTables, EveryImageTheTablesNameExists) {
    const std::vector<std::string> images = TableImages();
    // Without this, unreadable tables would give an empty list and the loop below would pass
    // without checking anything.
    EXPECT_FALSE(images.empty());
    for (const std::string& image : images) EXPECT_TRUE(fs::is_regular_file(kAssets / image)) << image;
}

TEST(Pictures, ImagePathsWrittenInTheCodeExist) {
    std::set<std::string> paths =
        PathsInCode(std::regex(R"re("((common|korean|english|japanese)/images/[A-Za-z0-9_/]+\.png)")re"));
    // Added by hand, so it is checked whether or not the scan finds it as a literal.
    paths.insert("common/images/logo.png");  // the first picture of every start
    for (const std::string& path : paths) EXPECT_TRUE(fs::is_regular_file(kAssets / path)) << path;
}

TEST(Pictures, EveryPngOfTheTreeLoads) {
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.path().extension() != ".png") continue;
        ++pictures;
        SDL_Surface* surface = IMG_Load(entry.path().string().c_str());
        // Ends the test at the first picture that fails, because the next line reads through the
        // pointer.
        ASSERT_NE(surface, nullptr) << entry.path() << ": " << IMG_GetError();
        EXPECT_GT(surface->w, 0);
        SDL_FreeSurface(surface);
    }
    // An empty tree would otherwise pass.
    EXPECT_GT(pictures, 0);
}

// The layouts place these pictures side by side or in fixed cells; a picture larger than its
// place overlaps its neighbours.
TEST(Pictures, SizesFitTheirPlaces) {
    // Limits are in pixels and inclusive, so a picture exactly as large as its cell touches its
    // neighbour without covering it. The last field only explains the limit in a failure message.
    struct Place {
        const char* key;
        int maxWidth;
        int maxHeight;
        const char* where;
    };
    // Limits follow from the spacing. Rows 100 apart at scale 0.9 allow 100 / 0.9 = 111 pixels of
    // height; cards centred at W/2 - 160 and W/2 + 160 are 320 apart, so each may be 320 wide;
    // nine people of 67 take 603 of the 640 pixels.
    const Place places[] = {
        {"LIST_PANEL", 640, 70, "rows 70 apart on a 640-wide list"},
        {"ANCESTOR_LIST", 640, 100, "rows 100 apart"},
        {"SPOT_PANEL", 320, 250, "a 320 x 250 grid"},
        {"PANEL", 320, 430, "two cards at W/2 -+ 160, below the status bar"},
        {"MENU_BUTTON", 127, 100, "five bottom-bar slots 127 apart"},
        {"HUNTING_BUTTON", 210, 111, "three columns 210 apart, rows 100 apart at scale 0.9"},
        {"SYSTEM_BUTTON", 210, 111, "three columns 210 apart, rows 100 apart at scale 0.9"},
        {"MENU_BUTTON_LONG", 320, 100, "title buttons at W/4 and 3W/4, rows 100 apart"},
        {"OK_BUTTON", 200, 100, "YES and NO buttons 200 apart"},
        {"PROJECT_PANEL", 640, 100, "project rows 100 apart"},
        {"JUDGE_LIST", 640, 150, "court rows 150 apart"},
        {"MALE_HEAD", 68, 68, "the face in a 70-high row"},
        {"SON_HEAD", 68, 68, "the face in a 70-high row"},
        {"AP_MARK", 40, 44, "an icon with its number 20 to its right"},
        {"HAPPY", 40, 44, "an icon with its number 20 to its right"},
        {"CHARACTER_MALE", 67, 120, "nine people in a row, 67 apart"},
        {"STATUS_BAR", 640, 100, "the top bar"},
    };
    // The sizes are measured on the English table. A key without a row makes at() throw, which
    // fails the test.
    const auto table = ResourceTable("english");
    for (const Place& place : places) {
        const std::string name = FileNames(place.key, table.at(place.key)).front();
        const PictureSize size = SizeOf(name);
        // Catches a picture that did not load, whose 0 x 0 would satisfy both limits below.
        EXPECT_GT(size.width, 0) << name;
        EXPECT_LE(size.width, place.maxWidth) << place.key << ": " << place.where;
        EXPECT_LE(size.height, place.maxHeight) << place.key << ": " << place.where;
    }
}

// The minigame's physics shapes come from the sprite sizes: the ovum must stay a clearly bigger
// target than a sperm even when shrunk to 0.3 at the hardest level, and an acid drop stays small.
TEST(Pictures, MinigameShapesKeepTheirProportions) {
    const auto table = ResourceTable("english");
    const PictureSize ovum = SizeOf(table.at("OVUM"));
    const PictureSize sperm = SizeOf(table.at("SPERM"));
    const PictureSize acid = SizeOf(table.at("HCL"));
    // With a width of 0 the first comparison below would hold for any ovum that loads.
    ASSERT_GT(sperm.width, 0);
    // An ovum 200 wide shrinks to 60, so the sperm must then be less than 40 wide (40 * 1.5 = 60)
    // and less than 60 high. The sperm is compared at its full size.
    EXPECT_GT(ovum.width * 0.3, sperm.width * 1.5);
    EXPECT_GT(ovum.width * 0.3, sperm.height);
    // Compares the areas of the whole pictures, transparent borders included.
    EXPECT_LT(acid.width * acid.height, sperm.width * sperm.height);
}

// The mixer opens the dummy device in tests; every effect must decode to a short sound and
// every theme to a tune long enough to loop without getting tiresome at once.
class Sounds : public ::testing::Test {
protected:
    // The audio subsystem has to run before the mixer opens its device. A failed ASSERT here makes
    // the framework skip the test body, so no sound is loaded without a mixer.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    }
    // Undoes SetUp in reverse order. The tests free their chunks and music themselves before this,
    // since the mixer must still be open for that.
    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(Sounds, EveryEffectLoadsAsAShortSound) {
    std::set<std::string> effects(std::begin(kEffects), std::end(kEffects));
    // Sound paths from the code are divided by extension: .wav files are checked here as effects,
    // the others in the theme test. A new sound written in the sources is thus held to the limits
    // of its kind without being listed.
    for (const std::string& path : SoundPathsInCode())
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0) effects.insert(path);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Asks for the format really in use, which may differ from the one requested. Mix_LoadWAV
    // converts each chunk to that format, so alen counts bytes of it.
    Mix_QuerySpec(&frequency, &format, &channels);
    // At 44100 Hz, two channels and 16 bits this is 44100 * 2 * 16 / 8 = 176400 bytes a second, so
    // a chunk of 88200 bytes lasts 0.5 seconds.
    const double bytesPerSecond = frequency * channels * SDL_AUDIO_BITSIZE(format) / 8.0;
    for (const std::string& path : effects) {
        Mix_Chunk* chunk = Mix_LoadWAV((kAssets / path).string().c_str());
        ASSERT_NE(chunk, nullptr) << path << ": " << Mix_GetError();
        const double seconds = chunk->alen / bytesPerSecond;
        EXPECT_GT(seconds, 0.05) << path;
        EXPECT_LT(seconds, 4.0) << path;
        Mix_FreeChunk(chunk);
    }
}

TEST_F(Sounds, EveryThemeLoadsAsMusic) {
    std::set<std::string> themes(std::begin(kThemes), std::end(kThemes));
    // Takes what the effect test leaves out, the .mp3 and .ogg paths.
    for (const std::string& path : SoundPathsInCode())
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") != 0) themes.insert(path);
    for (const std::string& path : themes) {
        Mix_Music* music = Mix_LoadMUS((kAssets / path).string().c_str());
        ASSERT_NE(music, nullptr) << path << ": " << Mix_GetError();
        // Mix_MusicDuration answers -1 when it cannot tell the length, which fails this lower
        // limit too.
        EXPECT_GT(Mix_MusicDuration(music), 10.0) << path;
        EXPECT_LT(Mix_MusicDuration(music), 90.0) << path;
        Mix_FreeMusic(music);
    }
}

class ResourcesInGame : public EngineFixture {};

// What a player would see: the game's own tables and sprite helper in each language, without a
// single missing-picture line in the log.
TEST_F(ResourcesInGame, NoPictureIsMissingInAnyLanguage) {
    GameSetting::getInstance()->LoadLanguageTable();
    const std::set<std::string> keys = AllKeys();
    const std::vector<std::string> tableImages = TableImages();
    const GameSetting::Language languages[] = {GameSetting::LANGUAGE_KOREAN, GameSetting::LANGUAGE_ENGLISH,
                                               GameSetting::LANGUAGE_JAPANESE};
    for (const GameSetting::Language language : languages) {
        // The language is set before the state is released and built again, so that Init already
        // runs under the new language.
        GameSetting::getInstance()->SetLanguage(language);
        GameState::getInstance()->Release();
        GameState::getInstance()->Init();
        // Drops the lines written by Init and by the language before, so the count below covers
        // only this round's look-ups and sprites.
        log.clear();
        for (const std::string& key : keys) {
            const std::string path = GameState::getInstance()->GetResource(key);
            // The sprites themselves are not used; a missing picture is noticed only through the
            // line it leaves in the log.
            for (const std::string& name : FileNames(key, path)) CreateSprite(name.c_str());
        }
        for (const std::string& image : tableImages) CreateSprite(image.c_str());
        EXPECT_EQ(log.count("is not found!"), 0) << "language " << language << ":\n"
                                                 << ::testing::PrintToString(log.lines());
    }
    // Does not leave the state built for the last language behind for later tests.
    GameState::getInstance()->Release();
}
