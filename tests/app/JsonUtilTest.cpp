/*
 * Tests the JSON helpers that the game's files go through. ParseJson reads from the assets and
 * ReadJson from the writable folder; both return false and log one kind of message when a file is
 * missing, damaged, too large or too deeply nested. WriteJson and WriteJsonAtomic save to the
 * writable folder, the latter by way of a temporary file and with a result that tells of failure.
 * The tests plant files in a temporary tree, call a helper, then look at the value, the files and
 * the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/JsonUtil.h"
#include "engine/base/Log.h"
#include "tests/app/TempTree.h"

namespace {

// The message of a failed read. ParseJson puts the name as given into it, ReadJson the full path
// in the writable folder, so tests pass tree.dataPath for the latter.
std::string openFailed(const std::string& path) {
    return "open failed : \n " + path;
}

TEST(GetFullPath, GameNamesComeBackUnchanged) {
    for (const char* name :
         {"common/data/job.json", "korean/data/system.json", "save.json", "a/b/c/d.png", "/abs/x.json"})
        EXPECT_EQ(GetFullPath(name), name);
    // Null gives an empty path; building a std::string straight from a null pointer would be
    // undefined behaviour.
    EXPECT_EQ(GetFullPath(nullptr), "");
}

TEST(ParseJson, ReadsAnAssetWithComments) {
    TempTree tree;
    tree.writeAsset("common/data/t.json", "// rows\n[ {\"ID\": \"A\"} /* one */ ]");
    Json::Value value;
    engine::LogCapture log;
    ParseJson("common/data/t.json", value);
    ASSERT_TRUE(value.isArray());
    EXPECT_EQ(value[0]["ID"].asString(), "A");
    EXPECT_EQ(log.count("open failed"), 0);
}

TEST(ReadJson, ReadsFromTheWritableFolder) {
    TempTree tree;
    tree.writeData("setting.json", "{\"LANGUAGE\":2}");
    // The same name in both folders with different numbers: reading 2 proves that the writable
    // folder was used.
    tree.writeAsset("setting.json", "{\"LANGUAGE\":1}");
    Json::Value value;
    ReadJson("setting.json", value);
    EXPECT_EQ(value["LANGUAGE"].asInt(), 2);
}

TEST(Parse, MissingFileLogsAndLeavesTheValueAlone) {
    TempTree tree;
    // Filled beforehand, to show that a missing file does not even clear the caller's value.
    Json::Value value("untouched");
    engine::LogCapture log;
    EXPECT_FALSE(ParseJson("common/data/none.json", value));
    EXPECT_TRUE(log.contains(openFailed("common/data/none.json")));
    EXPECT_EQ(value.asString(), "untouched");

    ReadJson("save3.json", value);
    EXPECT_TRUE(log.contains(openFailed(tree.dataPath("save3.json"))));
}

// Files a player could leave in the data folder, or a broken download could
// leave in the assets: none of them may take the game down.
TEST(Parse, DamagedOrHostileFilesAreRejectedWithoutCrashing) {
    struct Case {
        const char* what;
        std::string text;
    };
    std::string junk;
    // 131 is odd, so each run of 256 steps produces every byte value once; the text begins 7, 138,
    // 13.
    for (int i = 0; i < 4096; ++i) junk.push_back(static_cast<char>((i * 131 + 7) % 256));
    // The reader descends one call per nesting level, so unchecked depth could use up the stack
    // whether or not the brackets are closed. Together with the accepted 200 levels below, the
    // 900-level cases place the limit between the two. The "nul bytes" text is given its length,
    // as a plain literal would end at its first zero.
    const Case cases[] = {
        {"unclosed deep nesting", std::string(100000, '[')},
        {"closed deep nesting", std::string(5000, '[') + std::string(5000, ']')},
        {"deep objects",
         [] {
             std::string s;
             for (int i = 0; i < 3000; ++i) s += "{\"a\":";
             return s + "1" + std::string(3000, '}');
         }()},
        {"over the size limit", "[\"" + std::string(5u << 20, 'x') + "\"]"},
        {"binary junk", junk},
        {"nul bytes", std::string("\0\0\0\0", 4)},
        {"empty", ""},
        {"only a comment", "// nothing"},
        {"one level too deep", std::string(kMaxJsonDepth + 1, '[') + "1" + std::string(kMaxJsonDepth + 1, ']')},
        // Nesting after a comment counts as much as any (a line comment may end at a carriage return).
        {"nesting after a comment ended by CR", "// \r" + std::string(900, '[') + std::string(900, ']')},
        {"nesting after a block comment", "/* [ */" + std::string(900, '[') + std::string(900, ']')},
    };
    TempTree tree;
    for (const Case& c : cases) {
        tree.writeData("save.json", c.text);
        Json::Value value;
        engine::LogCapture log;
        EXPECT_FALSE(ReadJson("save.json", value)) << c.what;
        EXPECT_TRUE(log.contains(openFailed(tree.dataPath("save.json")))) << c.what;
        // A rejected file may still change the value's type; what counts is that it leaves no rows
        // or keys behind.
        EXPECT_FALSE(value.isArray() && value.size() > 0) << c.what;
        EXPECT_FALSE(value.isObject() && value.size() > 0) << c.what;
    }
}

// An editor may put a byte-order mark before a file it saves again; only
// that one mark, at the very start, is skipped.
TEST(Parse, OneLeadingByteOrderMarkIsSkipped) {
    // The three bytes that encode U+FEFF in UTF-8.
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string text;
        bool reads;
    };
    // The mark alone fails because no value follows it. A second mark, a mark after a space and
    // only two of its three bytes are ordinary, invalid input.
    const Case cases[] = {
        {bom + R"([{"DATA_ID":"PLAYER"}])", true},
        {bom + R"({"LANGUAGE":2})", true},
        {bom + "\n [1]\n", true},
        {bom, false},
        {bom + bom + "[1]", false},
        {" " + bom + "[1]", false},
        {bom.substr(0, 2) + "[1]", false},
    };
    TempTree tree;
    for (const Case& c : cases) {
        tree.writeData("file.json", c.text);
        Json::Value value;
        engine::LogCapture log;
        EXPECT_EQ(c.reads, ReadJson("file.json", value)) << c.text;
        EXPECT_EQ(c.reads, value.isArray() || value.isObject()) << c.text;
    }
}

TEST(Parse, TruncatedFileIsLoggedAndKeepsWhatWasRead) {
    TempTree tree;
    // Breaks off in the middle of "true", after one complete key.
    tree.writeData("setting.json", "{\"LANGUAGE\": 2, \"MUSIC\": tr");
    Json::Value value;
    engine::LogCapture log;
    EXPECT_FALSE(ReadJson("setting.json", value));
    EXPECT_TRUE(log.contains(openFailed(tree.dataPath("setting.json"))));
    // Unlike a missing file, a torn one does write into the value, so a caller that ignores the
    // false result works with half the data.
    EXPECT_EQ(value["LANGUAGE"].asInt(), 2);
    EXPECT_FALSE(value["MUSIC"].asBool());
}

TEST(Parse, ModerateNestingAndBracketsInsideTextsAreFine) {
    TempTree tree;
    // Exactly kMaxJsonDepth levels pass, while one more fails above. Brackets inside a text or a
    // comment are no nesting, and the escaped quote in the third case must not be taken for the
    // end of its text, or the three brackets after it would count.
    const std::string cases[] = {
        std::string(200, '[') + std::string(200, ']'),
        std::string(kMaxJsonDepth, '[') + "1" + std::string(kMaxJsonDepth, ']'),
        "[\"" + std::string(10000, '[') + "\", \"\\\"[[[\"]",
        "[1] // " + std::string(10000, '['),
    };
    for (const std::string& text : cases) {
        tree.writeAsset("t.json", text);
        Json::Value value;
        engine::LogCapture log;
        EXPECT_TRUE(ParseJson("t.json", value)) << text.substr(0, 40);
        EXPECT_TRUE(value.isArray()) << text.substr(0, 40);
        EXPECT_EQ(log.count("open failed"), 0) << text.substr(0, 40);
    }
}

TEST(WriteJson, WritesTheWritersTextToTheWritableFolder) {
    TempTree tree;
    Json::Value value;
    value["B"] = 1;
    value["A"] = "\xed\x95\x9c";
    Json::FastWriter writer;
    WriteJson("out.json", value, writer);
    // Keys come out sorted, not in the order they were set, and the writer escapes the Korean
    // syllable, so the file is plain ASCII.
    EXPECT_EQ(TempTree::read(tree.dataPath("out.json")), "{\"A\":\"\\ud55c\",\"B\":1}\n");
}

TEST(WriteJson, UnopenableTargetIsSkippedSilently) {
    TempTree tree;
    // A folder with the target's name makes opening it for writing fail.
    std::filesystem::create_directories(tree.dataPath("taken.json"));
    Json::Value value(1);
    Json::FastWriter writer;
    engine::LogCapture log;
    WriteJson("taken.json", value, writer);
    EXPECT_TRUE(std::filesystem::is_directory(tree.dataPath("taken.json")));
    EXPECT_TRUE(log.lines().empty());
}

TEST(WriteJsonAtomic, ReplacesTheOldFileAndLeavesNoTemporary) {
    TempTree tree;
    // Not valid JSON, which must not matter: the old content is replaced without being read.
    tree.writeData("save.json", "old");
    Json::Value value(Json::arrayValue);
    value.append(7);
    Json::FastWriter writer;
    EXPECT_TRUE(WriteJsonAtomic("save.json", value, writer));
    EXPECT_EQ(TempTree::read(tree.dataPath("save.json")), "[7]\n");
    EXPECT_FALSE(std::filesystem::exists(tree.dataPath("save.json.tmp")));
}

TEST(WriteJsonAtomic, FailureIsReportedAndKeepsWhatWasThere) {
    TempTree tree;
    // A folder in the way of the rename: the write must fail as a whole.
    std::filesystem::create_directories(tree.dataPath("save2.json/inside"));
    Json::Value value(1);
    Json::FastWriter writer;
    // The temporary file can be written here, but a file cannot be renamed over a folder. The
    // helper then has to remove the temporary again, as checked below.
    EXPECT_FALSE(WriteJsonAtomic("save2.json", value, writer));
    EXPECT_TRUE(std::filesystem::is_directory(tree.dataPath("save2.json/inside")));
    EXPECT_FALSE(std::filesystem::exists(tree.dataPath("save2.json.tmp")));

    // Missing parent folders are not created, and an empty or null name is refused through the
    // result.
    EXPECT_FALSE(WriteJsonAtomic("no/such/folder.json", value, writer));
    EXPECT_FALSE(WriteJsonAtomic("", value, writer));
    EXPECT_FALSE(WriteJsonAtomic(nullptr, value, writer));
}

}  // namespace

namespace {

// A relative writable folder used to be read through the asset root while
// written where given: the game never found its own settings and slots.
TEST(WritablePath, ARelativeFolderIsMadeAbsoluteOnce) {
    TempTree tree;
    // The current folder belongs to the whole process, so it is remembered and put back for later
    // tests.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(tree.dataPath(""));
    engine::FileUtils::instance().setWritablePath("relative/slots");
    // Restored before the path is read: a folder resolved only when used would now point somewhere
    // else.
    std::filesystem::current_path(before);
    const std::string folder = engine::FileUtils::instance().writablePath();
    // The stored path is absolute and has gained a closing slash, so file names can be appended
    // directly.
    EXPECT_EQ(tree.dataPath("relative/slots/"), folder);
    Json::Value value(Json::arrayValue);
    value.append(7);
    Json::FastWriter writer;
    ASSERT_TRUE(WriteJsonAtomic("save.json", value, writer));
    Json::Value back;
    // Reading through the same name shows that both directions agree on the folder.
    ReadJson("save.json", back);
    EXPECT_EQ(value, back);
}

}  // namespace
