/*
 * Feeds script text to parseScript and compares the commands or error strings it returns with
 * written-out expectations; no command is run. Good sources must give their commands in order,
 * each with its line number counted from 1. Bad ones must give one message per bad line, prefixed
 * with the name passed as the second argument. Fingers are followed from line to line, so some
 * cases need several lines in a set order. loadScript is checked for paths it cannot read, where
 * the message carries no line number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Script.h"

namespace {

using platform::parseScript;
using platform::Script;
using Kind = platform::ScriptCommand::Kind;

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
    const std::string source =
        "# smoke run\n"
        "\n"
        "tap 320 480\n"
        "  drag 10 20 30.5 40 0.5\n"
        "touch-down 1 100 200\n"
        "touch-move 1 110 210\n"
        "touch-up 1 120 220\n"
        "key back\r\n"
        "key backspace\n"
        "key enter\n"
        "type  \xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99 # not a comment  \n"
        "wait 1.5\n"
        "frames 3\n"
        "shot shots/my first.PNG\n"
        "log hello world\n"
        "log\n"
        "quit\n";
    Script script = parseScript(source, "s.txt");
    // gtest evaluates the streamed message only when the assertion fails, so front() is not called
    // on the empty error list of a good script.
    ASSERT_TRUE(script.ok()) << script.errors.front();
    const auto& c = script.commands;
    ASSERT_EQ(c.size(), 15u);

    EXPECT_EQ(c[0].kind, Kind::Tap);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_FLOAT_EQ(c[0].x, 320);
    EXPECT_FLOAT_EQ(c[0].y, 480);

    EXPECT_EQ(c[1].kind, Kind::Drag);
    EXPECT_FLOAT_EQ(c[1].x2, 30.5f);
    EXPECT_FLOAT_EQ(c[1].y2, 40);
    EXPECT_FLOAT_EQ(c[1].seconds, 0.5f);

    EXPECT_EQ(c[2].kind, Kind::TouchDown);
    EXPECT_EQ(c[2].id, 1);
    EXPECT_EQ(c[4].kind, Kind::TouchUp);
    EXPECT_FLOAT_EQ(c[4].y, 220);

    EXPECT_EQ(c[5].kind, Kind::KeyBack);  // CRLF line ending accepted
    EXPECT_EQ(c[6].kind, Kind::KeyBackspace);
    EXPECT_EQ(c[7].kind, Kind::KeyEnter);

    EXPECT_EQ(c[8].kind, Kind::Type);
    // The two spaces after the command word and the two at the end of the line are dropped, while
    // the '#' inside the text is kept.
    EXPECT_EQ(c[8].text, "\xED\x99\x8D\xEA\xB8\xB8\xEB\x8F\x99 # not a comment");

    EXPECT_EQ(c[9].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(c[9].seconds, 1.5f);
    EXPECT_EQ(c[10].kind, Kind::Frames);
    // The id field is shared: it holds the finger for touch commands and the count for frames. In
    // the same way, text holds typed text, a shot's file name or a log message.
    EXPECT_EQ(c[10].id, 3);
    EXPECT_EQ(c[11].kind, Kind::Shot);
    // A file name runs to the end of the line, so it may hold spaces, and the .png ending is
    // accepted in upper case.
    EXPECT_EQ(c[11].text, "shots/my first.PNG");
    EXPECT_EQ(c[12].text, "hello world");
    EXPECT_EQ(c[13].kind, Kind::Log);
    // A log line may be empty, unlike type, which is refused without text.
    EXPECT_EQ(c[13].text, "");
    EXPECT_EQ(c[14].kind, Kind::Quit);
    EXPECT_EQ(c[14].line, 17);
}

TEST(ScriptParser, AppLinesNameTheLifeCycleEvent) {
    Script script = parseScript("app background\napp foreground\n", "s.txt");
    ASSERT_TRUE(script.ok()) << script.errors.front();
    ASSERT_EQ(script.commands.size(), 2u);
    // The word after app decides the kind itself, so there is no further argument to check.
    EXPECT_EQ(script.commands[0].kind, Kind::AppBackground);
    EXPECT_EQ(script.commands[1].kind, Kind::AppForeground);
}

TEST(ScriptParser, ReportsEachBadLineWithFileLineAndReason) {
    struct Case {
        const char* source;
        std::vector<std::string> errors;
    };
    // Command words are case-sensitive, and the number of arguments is checked before their
    // values: "tap 1 2 # trailing" is told as 4 arguments, not as '#' being no number. In the
    // UTF-8 case, C3 opens a two-byte sequence but 28 is not a continuation byte. The finger cases
    // show that a finger must be down to move or lift, cannot go down twice, and that a tap
    // conflicts with a held finger 0.
    const Case cases[] = {
        {"jump 1 2\n", {"t.txt:1: unknown command 'jump'"}},
        {"TAP 1 2\n", {"t.txt:1: unknown command 'TAP'"}},
        {"tap 1\n", {"t.txt:1: 'tap' takes 2 arguments (X Y), got 1"}},
        {"tap 1 2 3\n", {"t.txt:1: 'tap' takes 2 arguments (X Y), got 3"}},
        {"tap 1 2 # trailing\n", {"t.txt:1: 'tap' takes 2 arguments (X Y), got 4"}},
        {"tap x 2\n", {"t.txt:1: 'x' is not a number"}},
        {"tap 1 2px\n", {"t.txt:1: '2px' is not a number"}},
        {"tap nan 2\n", {"t.txt:1: 'nan' is not a number"}},
        {"tap 1 inf\n", {"t.txt:1: 'inf' is not a number"}},
        {"drag 1 2 3 4\n", {"t.txt:1: 'drag' takes 5 arguments (X1 Y1 X2 Y2 SECONDS), got 4"}},
        {"drag 1 2 3 4 -1\n", {"t.txt:1: seconds must be from 0 to 3600"}},
        {"wait\n", {"t.txt:1: 'wait' takes 1 argument (SECONDS), got 0"}},
        {"wait 99999\n", {"t.txt:1: seconds must be from 0 to 3600"}},
        {"frames 2.5\n", {"t.txt:1: frame count '2.5' must be a whole number from 0 to 216000"}},
        {"frames -1\n", {"t.txt:1: frame count '-1' must be a whole number from 0 to 216000"}},
        {"key\n", {"t.txt:1: 'key' takes 1 argument (back|backspace|enter), got 0"}},
        {"key home\n", {"t.txt:1: unknown key 'home' (back, backspace or enter)"}},
        {"app\n", {"t.txt:1: 'app' takes 1 argument (background|foreground), got 0"}},
        {"app sleep\n", {"t.txt:1: unknown app event 'sleep' (background or foreground)"}},
        {"type\n", {"t.txt:1: 'type' needs text"}},
        {"type \xC3\x28\n", {"t.txt:1: text is not valid UTF-8"}},
        {"shot\n", {"t.txt:1: 'shot' needs a .png file name"}},
        {"shot out.jpg\n", {"t.txt:1: 'shot' needs a .png file name"}},
        {"quit now\n", {"t.txt:1: 'quit' takes 0 arguments, got 1"}},
        {"touch-down a 1 2\n", {"t.txt:1: finger id 'a' must be a whole number from 0 to 31"}},
        {"touch-down 32 1 2\n", {"t.txt:1: finger id '32' must be a whole number from 0 to 31"}},
        {"touch-move 2 1 2\n", {"t.txt:1: finger 2 is not down"}},
        {"touch-down 2 1 2\ntouch-down 2 5 5\n", {"t.txt:2: finger 2 is already down"}},
        {"touch-down 2 1 2\ntouch-up 2 1 2\ntouch-up 2 1 2\n", {"t.txt:3: finger 2 is not down"}},
        {"touch-down 0 1 2\ntap 5 5\n", {"t.txt:2: finger 0 is held by touch-down"}},
        // Every bad line is reported, with the right numbers past comments and blanks.
        {"# header\n\ntap 1 2\nbogus\n\n  # note\nwait x\nquit\n",
         {"t.txt:4: unknown command 'bogus'", "t.txt:7: 'x' is not a number"}},
    };
    for (const Case& c : cases) {
        Script script = parseScript(c.source, "t.txt");
        // Whole lists are compared, so an extra, missing or reordered message fails the case.
        EXPECT_EQ(script.errors, c.errors) << "script: " << c.source;
        EXPECT_FALSE(script.ok());
    }
}

TEST(ScriptParser, EmptyAndCommentOnlyScriptsAreValid) {
    // The last source also has a line of spaces and a tab, which must count as blank and not as an
    // unknown command.
    for (const char* source : {"", "\n\n", "# only a comment\n   \t\n"}) {
        Script script = parseScript(source, "e.txt");
        EXPECT_TRUE(script.ok());
        EXPECT_TRUE(script.commands.empty());
    }
}

TEST(ScriptParser, MissingFileIsAnError) {
    // The second path is a folder. On Linux, opening a folder for reading can succeed and fail
    // only at the first read, so a check of the open alone would take it for an empty, valid
    // script.
    for (const char* path : {"/nonexistent/dir/script.txt", "/tmp"}) {
        Script script = platform::loadScript(path);
        ASSERT_EQ(script.errors.size(), 1u);
        EXPECT_EQ(script.errors[0], std::string(path) + ": cannot read script");
    }
}

}  // namespace
