// The launcher binary itself: exit codes and messages, and a scripted run that writes its shot.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// status is the launcher's exit code, or -1 when there is none to report, a value that matches no
// expected code in these tests.
struct LaunchResult {
    int status;
    std::string output;  // stdout and stderr together
};

// Each test gets a fresh temporary folder that serves as the launcher's working folder and holds
// its data folder. Relative names in a script, such as shots/deep/first.png, therefore land under
// dir_ and go away with it.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/brenvale-launcher-XXXXXX";
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array. If it
        // fails, the assertion ends SetUp and gtest skips the test body.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::string writeScript(const std::string& name, const std::string& text) {
        std::string path = dir_ + "/" + name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the launcher reads it.
        std::ofstream(path) << text;
        return path;
    }

    // Runs the launcher from the temporary folder with `env` prefixed to the command.
    LaunchResult launch(const std::string& args,
                        const std::string& env = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy") {
        // `env` takes both NAME=value pairs and -u options, so a test can set variables or drop
        // inherited ones. The args are left unquoted for the shell to split, and they follow the
        // fixture's --data-dir, so a test that passes its own --data-dir relies on the later one
        // winning.
        std::string command = "cd '" + dir_ + "' && env " + env + " " BRENVALE_EMULATOR " '" BRENVALE_LAUNCHER "' --data-dir '" +
                              dir_ + "/data' " + args + " 2>&1";
        LaunchResult run{-1, ""};
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return run;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
        // The loop above has read to end of file, so closing the pipe here does not cut off output
        // that is still being written.
        int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    std::string dir_;
};

TEST_F(LauncherTest, RefusesABadScriptWithItsLineAndReason) {
    // The first and last lines are valid and the two between are not. Both errors must be told,
    // and the missing never.png shows that the whole script is checked before its first command
    // runs.
    std::string script = writeScript("bad.txt", "frames 1\njump 3 4\ntap 1\nshot never.png\n");
    LaunchResult run = launch("--script " + script);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(script + ":2: unknown command 'jump'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(script + ":3: 'tap' takes 2 arguments (X Y), got 1"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/never.png")) << "nothing of a bad script may run";
}

TEST_F(LauncherTest, ExitCodesForOptions) {
    struct Case {
        std::string args;
        int status;
        std::string says;
    };
    // Status 2 marks a mistake in the options themselves, status 1 a well-formed command whose
    // script or folder cannot be used. /proc takes no new folders, even from root, so that case
    // does not depend on who runs the test.
    const Case cases[] = {
        {"--help", 0, "--script FILE"},
        {"--bogus", 2, "unknown option '--bogus'"},
        {"--seed x", 2, "--seed needs a whole number"},
        {"--script missing.txt", 1, "missing.txt: cannot read script"},
        {"--offscreen --assets /nonexistent/assets", 1,
         "the asset folder /nonexistent/assets/ does not exist"},
        {"--offscreen --data-dir /proc/brenvale", 1, "cannot use /proc/brenvale/ as the writable folder"},
        // A folder that exists but is not the game's: /tmp, the test's own folder.
        {"--offscreen --assets /tmp", 1,
         "the asset folder /tmp/ holds no game data (common/data/language.json is missing"},
        {"--offscreen --assets .", 1, "holds no game data"},
    };
    for (const Case& c : cases) {
        LaunchResult run = launch(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
    }
}

// A language the game has no texts in is said on stderr, and the game falls
// back as it does for such a device: its settings say English.
TEST_F(LauncherTest, AnUnknownLanguageIsToldAndFallsBack) {
    std::string script = writeScript("quit.txt", "frames 40\nquit\n");
    struct Case {
        const char* lang;
        bool told;
        int saved;  // the LANGUAGE written on the first start
    };
    // The saved numbers are 0 for ko, 1 for en and 2 for ja. "fr" is told and saved as 1 through
    // the fallback, while "EN" also gives 1 but without a message, so upper case is accepted as a
    // known language.
    const Case cases[] = {{"fr", true, 1}, {"ja", false, 2}, {"ko", false, 0}, {"EN", false, 1}};
    for (const Case& c : cases) {
        // Without this the settings written by the previous case would still be there, and the run
        // would no longer be a first start.
        std::filesystem::remove_all(dir_ + "/data");
        LaunchResult run = launch(std::string("--offscreen --lang ") + c.lang + " --script " + script);
        EXPECT_EQ(run.status, 0) << c.lang << "\n" << run.output;
        const bool told = run.output.find("the game has no language") != std::string::npos;
        EXPECT_EQ(told, c.told) << c.lang << "\n" << run.output;
        if (c.told) {
            EXPECT_NE(run.output.find("no language 'fr' (it has ko, en, ja); it falls back to 'en'"),
                      std::string::npos)
                << run.output;
        }
        std::ifstream settings(dir_ + "/data/setting.json");
        std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
        // The search text has no space after the colon, so it depends on the settings being
        // written as compact JSON.
        EXPECT_NE(text.find("\"LANGUAGE\":" + std::to_string(c.saved)), std::string::npos) << c.lang << text;
    }
}

TEST_F(LauncherTest, WithoutADisplayItPointsToOffscreen) {
    // SDL_VIDEODRIVER is dropped as well, since an inherited dummy driver would let SDL start
    // without a display.
    LaunchResult run = launch("", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--offscreen --script"), std::string::npos) << run.output;
}

TEST_F(LauncherTest, ScriptedRunWritesItsShotAndQuits) {
    std::string script =
        writeScript("ok.txt", "frames 3\nshot shots/deep/first.png\nlog scripted run finished\n");
    // The script has no quit line and --offscreen is not given, so the run must end by itself
    // after the last command. The folder shots/deep does not exist beforehand and has to be made
    // for the shot.
    LaunchResult run = launch("--seed 7 --script " + script, "-u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_ + "/shots/deep/first.png")) << run.output;
    EXPECT_NE(run.output.find("scripted run finished"), std::string::npos);
}

TEST_F(LauncherTest, UnwritableShotFailsTheRun) {
    std::string script = writeScript("shot.txt", "shot /proc/brenvale/x.png\nlog after the shot\n");
    LaunchResult run = launch("--offscreen --script " + script);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find(script + ":1: "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("after the shot"), std::string::npos);
}

}  // namespace
