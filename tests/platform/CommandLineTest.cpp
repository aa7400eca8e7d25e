/*
 * Checks how an argument list becomes launch options or an error text, and which data folder is
 * chosen when none is named. The parser tests pass an argument vector and a fallback asset folder
 * to parseCommandLine, then read the options or the error from the single result. The data folder
 * depends on process-wide environment variables, so its fixture copies HOME and XDG_DATA_HOME
 * before the body changes them and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace {

using platform::parseCommandLine;

TEST(CommandLine, ReadsEveryOption) {
    auto r = parseCommandLine({"--offscreen", "--data-dir", "/tmp/d", "--assets=/a", "--seed", "-42",
                               "--script", "s.txt", "--lang", "KO"},
                              "/default/assets");
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.offscreen);
    // Folders come back with a closing slash, so a file name can be appended directly: /tmp/d
    // becomes /tmp/d/.
    EXPECT_EQ(r.options.dataDir, "/tmp/d/");
    EXPECT_EQ(r.options.assetsDir, "/a/");
    ASSERT_TRUE(r.options.seed.has_value());
    EXPECT_EQ(*r.options.seed, -42);
    EXPECT_EQ(r.options.scriptFile, "s.txt");
    // The code is folded to lower case, so KO and ko select the same language.
    EXPECT_EQ(r.options.language, "ko");
    EXPECT_TRUE(r.options.useOffscreen());
}

TEST(CommandLine, DefaultsAndWhereItRuns) {
    auto plain = parseCommandLine({"--data-dir", "/d"}, "/build/assets");
    ASSERT_EQ(plain.error, "");
    EXPECT_EQ(plain.options.assetsDir, "/build/assets/");
    EXPECT_FALSE(plain.options.seed.has_value());
    EXPECT_FALSE(plain.options.useOffscreen());

    // A script on its own implies an offscreen run; adding --window below overrides that so the
    // run can be watched.
    auto scripted = parseCommandLine({"--data-dir", "/d", "--script", "x"}, "/a");
    EXPECT_TRUE(scripted.options.useOffscreen());
    auto watched = parseCommandLine({"--data-dir", "/d", "--script", "x", "--window"}, "/a");
    EXPECT_FALSE(watched.options.useOffscreen());
}

TEST(CommandLine, RejectsBadOptions) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"game.sav"}, "unexpected argument 'game.sav'"},
        {{"--seed"}, "option --seed needs a value"},
        {{"--seed", "12abc"}, "--seed needs a whole number, got '12abc'"},
        {{"--seed", "99999999999999999999999"}, "--seed needs a whole number, got '99999999999999999999999'"},
        {{"--seed="}, "--seed needs a whole number, got ''"},
        {{"--lang", "korean"}, "--lang needs a language code such as ko, en or ja, got 'korean'"},
        {{"--lang", "k1"}, "--lang needs a language code such as ko, en or ja, got 'k1'"},
        {{"--script", ""}, "option --script needs a non-empty value"},
        {{"--offscreen=yes"}, "option --offscreen takes no value"},
        {{"--offscreen", "--window"}, "--offscreen and --window cannot be used together"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // Each row gets a data folder in front, so its result does not hang on HOME or
        // XDG_DATA_HOME and the bad option is the one thing left to report.
        args.insert(args.begin(), {"--data-dir", "/d"});
        EXPECT_EQ(parseCommandLine(args, "/a").error, c.error);
    }
}

class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        save("HOME", home_);
        save("XDG_DATA_HOME", xdg_);
    }
    void TearDown() override {
        restore("HOME", home_);
        restore("XDG_DATA_HOME", xdg_);
    }

private:
    struct Saved {
        bool set = false;
        std::string value;
    };
    static void save(const char* name, Saved& saved) {
        const char* v = std::getenv(name);
        // The flag keeps an unset variable apart from one set to an empty string, and the value is
        // copied because a later setenv may invalidate the pointer from getenv.
        saved.set = v != nullptr;
        saved.value = v ? v : "";
    }
    static void restore(const char* name, const Saved& saved) {
        if (saved.set) {
            setenv(name, saved.value.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    Saved home_, xdg_;
};

TEST_F(DataDirTest, FollowsXdgDataHomeThenHome) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(platform::defaultDataDir(), "/xdg/data/brenvale/");
    setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: ignored
    EXPECT_EQ(platform::defaultDataDir(), "/home/player/.local/share/brenvale/");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::defaultDataDir(), "/home/player/.local/share/brenvale/");
    // With no --data-dir the parser falls back to the same folder that defaultDataDir gives.
    EXPECT_EQ(parseCommandLine({}, "/a").options.dataDir, "/home/player/.local/share/brenvale/");
}

}  // namespace
