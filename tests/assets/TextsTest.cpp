// Checks the three localised text tables (assets/<language>/data/system.json) against each other
// and against every place that looks a text up: literal look-ups in the sources, the IDs the
// screens build from a prefix and a number, and the localised keys of the data tables.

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

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = BRENVALE_SOURCE_DIR;
const char* const kLanguages[] = {"korean", "english", "japanese"};

// These sentences are put together differently in English (the amount or job goes inside the
// sentence through "%1") and in Korean and Japanese (it is written in front of the text).
const std::set<std::string> kEnglishOnlyPlaceholder = {"GET_DREAM", "SEND_MONEY"};

// One language's table as read, faults included. A repeated ID stands twice in ids but keeps only
// its first text in texts. Problems are collected instead of reported at once, because loading
// happens before any test runs.
struct TextTable {
    std::string language;
    std::vector<std::string> ids;  // file order
    std::map<std::string, std::string> texts;
    std::vector<std::string> problems;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// False means the file is absent or is not valid JSON. A true result says nothing about the shape,
// so callers still ask for an array.
bool ParseFile(const fs::path& path, Json::Value& value) {
    Json::Reader reader;
    return fs::exists(path) && reader.parse(ReadFile(path), value, false);
}

// Continues past bad rows so that one run can report them all; only an unusable file ends the work
// early, with an empty table and one problem.
TextTable LoadTable(const std::string& language) {
    TextTable table{language, {}, {}, {}};
    Json::Value rows;
    const fs::path path = kRoot / "assets" / language / "data" / "system.json";
    if (!ParseFile(path, rows) || !rows.isArray()) {
        table.problems.push_back(path.string() + " is missing or not a JSON array");
        return table;
    }
    for (Json::ArrayIndex i = 0; i < rows.size(); ++i) {
        const Json::Value& row = rows[i];
        // The text field is called KOR in the tables of all three languages. The object test must
        // come first, because looking up a name in a number or a text is an error in JsonCpp.
        if (!row.isObject() || !row["ID"].isString() || !row["KOR"].isString()) {
            table.problems.push_back("row " + std::to_string(i + 1) + " needs the texts ID and KOR");
            continue;
        }
        const std::string id = row["ID"].asString();
        const std::string text = row["KOR"].asString();
        // A text of nothing but spaces and line breaks counts as empty. It is still stored, so the
        // ID is not reported as missing as well.
        if (text.find_first_not_of(" \n") == std::string::npos) table.problems.push_back(id + " is empty");
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated ID is noticed.
        if (!table.texts.emplace(id, text).second) table.problems.push_back(id + " appears twice");
        table.ids.push_back(id);
    }
    return table;
}

// Printf conversions and the "%1" that the game replaces, in order of appearance.
std::vector<std::string> Placeholders(const std::string& text) {
    // The single digit is tried first, so "%1x" gives "%1" and the letter after it is not taken
    // for a conversion. "%1 has %d" gives "%1" and "%d"; an escaped "%%" counts as an item too.
    static const std::regex pattern(R"(%(\d|[-+ #0-9.]*[a-zA-Z%]))");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it)
        found.push_back(it->str());
    return found;
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += "\n  " + item;
    return out;
}

// Loads the three tables once for the whole suite. The tests share them and must only read them,
// or the result would depend on the order they run in.
class TextTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tables_ = new std::vector<TextTable>();
        // Follows the order of kLanguages, and the tests rely on Korean being first when they call
        // front().
        for (const char* language : kLanguages) tables_->push_back(LoadTable(language));
    }
    static void TearDownTestSuite() {
        delete tables_;
        tables_ = nullptr;
    }

    // Every ID of `wanted` (with where it came from) that some language lacks.
    static std::vector<std::string> Missing(const std::vector<std::pair<std::string, std::string>>& wanted) {
        std::vector<std::string> missing;
        // Each wanted ID is checked in each language, so one that is absent everywhere gives three
        // entries. An ID wanted from several places is listed for each of them.
        for (const auto& [id, where] : wanted)
            for (const TextTable& table : *tables_)
                if (!table.texts.count(id)) missing.push_back(id + " (" + where + ") in " + table.language);
        return missing;
    }

    static std::vector<TextTable>* tables_;
};

std::vector<TextTable>* TextTables::tables_ = nullptr;

TEST_F(TextTables, AreWellFormedAndListTheSameIdsInTheSameOrder) {
    const TextTable& korean = tables_->front();
    // Three empty arrays would agree with each other and have no problems, so emptiness is checked
    // separately.
    EXPECT_FALSE(korean.ids.empty());
    for (const TextTable& table : *tables_) {
        EXPECT_TRUE(table.problems.empty()) << table.language << ":" << Join(table.problems);
        // Compares the lists position by position: the same IDs in another order fail as well.
        EXPECT_EQ(table.ids, korean.ids) << table.language << " differs from korean";
    }
}

TEST_F(TextTables, KeepThePlaceholdersOfEveryTextInEveryLanguage) {
    std::vector<std::string> mismatches;
    for (const auto& [id, koreanText] : tables_->front().texts) {
        // The order of the placeholders matters, since printf matches arguments by position: "%s
        // %d" and "%d %s" do not agree.
        const std::vector<std::string> korean = Placeholders(koreanText);
        for (const TextTable& table : *tables_) {
            auto text = table.texts.find(id);
            if (text == table.texts.end()) continue;  // reported by the order test
            std::vector<std::string> expected = korean;
            // For these IDs the Korean text is no model: English must hold exactly one "%1" and
            // the other two no placeholder at all. Korean itself is checked against this as well.
            if (kEnglishOnlyPlaceholder.count(id))
                expected =
                    table.language == "english" ? std::vector<std::string>{"%1"} : std::vector<std::string>{};
            if (Placeholders(text->second) != expected)
                mismatches.push_back(id + " in " + table.language + ": \"" + text->second + "\"");
        }
    }
    EXPECT_TRUE(mismatches.empty()) << Join(mismatches);
}

TEST_F(TextTables, HoldEveryIdTheSourcesLookUp) {
    // Accepts only a call with one plain literal. An ID put together from parts does not match and
    // belongs in the family list of the next test.
    static const std::regex lookUp(R"re(GetSystemString\s*\(\s*"([^"\\]*)"\s*\))re");
    std::vector<std::pair<std::string, std::string>> wanted;
    for (const char* folder : {"app", "model", "ui", "screens"}) {
        if (!fs::is_directory(kRoot / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // Goes line by line so that a failure can name the file and line of the look-up; the
            // call must stand on one line to be found.
            std::istringstream lines(ReadFile(entry.path()));
            std::string line;
            for (int number = 1; std::getline(lines, line); ++number)
                for (auto it = std::sregex_iterator(line.begin(), line.end(), lookUp);
                     it != std::sregex_iterator(); ++it)
                    wanted.emplace_back((*it)[1].str(), fs::relative(entry.path(), kRoot).string() + ":" +
                                                            std::to_string(number));
        }
    }
    // A wrong root folder would give no look-ups, and nothing would then be missing.
    EXPECT_FALSE(wanted.empty()) << "no look-ups found under " << kRoot;
    const std::vector<std::string> missing = Missing(wanted);
    EXPECT_TRUE(missing.empty()) << Join(missing);
}

// The screens build these IDs from a prefix and a number or read them from their own tables,
// so no literal look-up names them.
TEST_F(TextTables, HoldEveryIdBuiltFromATable) {
    // The ID is the prefix followed directly by the suffix. An empty suffix stands for the prefix
    // alone, so the first family means MONEY_UNIT, MONEY_UNIT2 and MONEY_UNIT-1; an empty prefix
    // makes each suffix a whole ID.
    const struct {
        const char* prefix;
        std::vector<const char*> suffixes;
    } families[] = {
        {"MONEY_UNIT", {"", "2", "-1"}},
        {"ATTR_", {"POW", "INT", "CON", "DEX", "INT_FULL", "CON_FULL"}},
        {"HOBBY_", {"SPORTS", "READING", "CONVERSATION", "MACHINE"}},
        {"ADVANTAGE_", {"FAITHFUL", "BANK", "SEX", "GENIUS", "HEALTH", "POSITIVE", "BEAUTY"}},
        {"HABIT_",
         {"LUXURY", "GAMBLE", "ILL", "VIOLENCE", "BETRAY", "BABY", "FOOL", "SEX", "SLOTH", "UGLY",
          "NEGATIVE"}},
        {"", {"YOU_ARE", "MAN_IS", "WOMAN_IS", "SIR_IS", "NONE"}},
        {"ELECTION_DONE", {"", "2", "3", "4", "5"}},
        {"EVENT_PRESIDENT", {"", "2", "3", "4", "5"}},
        {"CANDIDATE_NAME", {"1_1", "1_2", "2_1", "2_2", "3_1", "3_2", "4_1", "4_2", "5_1", "5_2"}},
        {"POSITION_LV", {"1", "2", "3", "4", "5"}},
        {"PROJECT_TITLE_", {"1", "2", "3", "4", "7", "8"}},
        {"PROJECT_DETAIL_", {"1", "2", "3", "4", "7", "8"}},
        {"PROJECT_REQUEST_", {"1", "2", "3", "4", "7", "8"}},
    };
    std::vector<std::pair<std::string, std::string>> wanted;
    for (const auto& family : families)
        for (const char* suffix : family.suffixes)
            wanted.emplace_back(std::string(family.prefix) + suffix, std::string("family ") + family.prefix);
    const std::vector<std::string> missing = Missing(wanted);
    EXPECT_TRUE(missing.empty()) << Join(missing);
}

// Jobs, places, items, staff and luxuries store the text of the IDs their tables name.
TEST_F(TextTables, HoldEveryIdTheDataTablesName) {
    // Lists, for each data table, the fields whose value is a text ID. A new field of that kind
    // has to be added here to be checked.
    const struct {
        const char* file;
        std::vector<const char*> keys;
    } tables[] = {
        {"job.json", {"ID", "IS"}},    {"spot.json", {"NAME"}},   {"item.json", {"NAME", "INFO"}},
        {"hire.json", {"ID", "INFO"}}, {"luxury.json", {"NAME"}},
    };
    std::vector<std::pair<std::string, std::string>> wanted;
    std::vector<std::string> absent;
    for (const auto& table : tables) {
        Json::Value rows;
        // An unusable table is noted and passed over, so the remaining ones are still checked.
        if (!ParseFile(kRoot / "assets" / "common" / "data" / table.file, rows) || !rows.isArray()) {
            absent.push_back(table.file);
            continue;
        }
        // Fields that are absent, empty or not texts name no ID and are left out.
        for (Json::ArrayIndex i = 0; i < rows.size(); ++i)
            for (const char* key : table.keys)
                if (rows[i][key].isString() && !rows[i][key].asString().empty())
                    wanted.emplace_back(rows[i][key].asString(), std::string(table.file) + " " + key);
    }
    const std::vector<std::string> missing = Missing(wanted);
    EXPECT_TRUE(missing.empty()) << Join(missing);
    // Skipping returns from the test, so it comes last, after the tables that could be read have
    // been judged.
    if (!absent.empty()) GTEST_SKIP() << "data tables not written yet:" << Join(absent);
}

// A job's "IS" ending is the Korean subject particle: 가 after a vowel, 이 after a final
// consonant. A wrong one reads like a typo in every school and career announcement.
TEST_F(TextTables, GiveEachJobTheKoreanParticleItsNameNeeds) {
    Json::Value jobs;
    if (!ParseFile(kRoot / "assets" / "common" / "data" / "job.json", jobs) || !jobs.isArray())
        GTEST_SKIP() << "job.json not written yet";
    const std::map<std::string, std::string>& korean = tables_->front().texts;
    std::vector<std::string> wrong;
    for (const Json::Value& job : jobs) {
        auto name = korean.find(job["ID"].asString());
        auto ending = korean.find(job["IS"].asString());
        // The last character is read from three bytes, so a shorter name would put the pointer
        // before the start of the text.
        if (name == korean.end() || ending == korean.end() || name->second.size() < 3) continue;
        if (ending->second != "이" && ending->second != "가") continue;
        // The last character, decoded from its three UTF-8 bytes.
        const std::string& text = name->second;
        const unsigned char* last = reinterpret_cast<const unsigned char*>(text.data() + text.size() - 3);
        // A lead byte of the form 1110xxxx starts a three-byte character, the only length this
        // decoding handles. Names ending otherwise, such as in a Latin letter, are left unjudged.
        if ((last[0] & 0xF0) != 0xE0) continue;
        // The three bytes carry 4, 6 and 6 bits: EA B9 80 gives A000 + E40 + 0 = AE40.
        const char32_t code = ((last[0] & 0x0F) << 12) | ((last[1] & 0x3F) << 6) | (last[2] & 0x3F);
        if (code < 0xAC00 || code > 0xD7A3) continue;  // not a Hangul syllable
        // Hangul syllables are ordered in runs of 28, one for each possible ending, and the first
        // of each run has no final consonant. AE40 - AC00 is 576, and 576 % 28 = 16, so that
        // syllable has one and needs 이; AC00 itself gives 0 and needs 가.
        const bool hasFinalConsonant = (code - 0xAC00) % 28 != 0;
        if ((ending->second == "이") != hasFinalConsonant)
            wrong.push_back(job["ID"].asString() + ": " + text + ending->second);
    }
    EXPECT_TRUE(wrong.empty()) << Join(wrong);
}

}  // namespace
