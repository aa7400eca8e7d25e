/*
 * Runs the text helpers and the Max/Min pair through tables of inputs and exact results, so a new
 * case is usually one more row. The results are compared whole, down to the empty pieces a split
 * leaves and the bytes of UTF-8 text after trimming. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include "app/StringUtil.h"

namespace {

struct SplitCase {
    const char* text;
    const char* delimiter;
    std::vector<std::string> pieces;
};

TEST(SplitString, CutsAtEveryDelimiterKeepingEmptyPieces) {
    // Every match ends one piece and starts the next, so n matches give n + 1 pieces and an empty
    // text gives one empty piece, not none. Matches do not overlap: in "aaa" the delimiter "aa"
    // takes the first two letters, leaving "" before it and "a" after.
    const SplitCase cases[] = {
        {"Kim Minsu", " ", {"Kim", "Minsu"}},
        {"Kim  Minsu", " ", {"Kim", "", "Minsu"}},
        {"", " ", {""}},
        {"word ", " ", {"word", ""}},
        {" word", " ", {"", "word"}},
        {"a, b,c", ",", {"a", " b", "c"}},
        {"a::b::::c", "::", {"a", "b", "", "c"}},
        {"no delimiter", ";", {"no delimiter"}},
        {"aaa", "aa", {"", "a"}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(SplitString(c.text, c.delimiter), c.pieces)
            << '"' << c.text << "\" on \"" << c.delimiter << '"';
    }
}

TEST(SplitString, OneArgumentFormSplitsOnOneSpace) {
    EXPECT_EQ(SplitString("a b  c"), (std::vector<std::string>{"a", "b", "", "c"}));
}

TEST(SplitString, SplitAppendsToWhatIsThereAndReturnsZero) {
    std::vector<std::string> out{"kept"};
    EXPECT_EQ(split("-", "x-y", std::back_inserter(out)), 0);
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "x", "y"}));
}

TEST(SplitString, EmptyDelimiterGivesTheWholeTextInsteadOfLooping) {
    // An empty string is found at every position without moving the search forward, so this input
    // needs an answer of its own.
    EXPECT_EQ(SplitString("abc", ""), (std::vector<std::string>{"abc"}));
}

TEST(ReplaceString, ReplacesOnlyTheFirstOccurrence) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    };
    // The last row puts the searched text into its own replacement: a helper that searched again
    // from the start would find "%1" for ever.
    const Case cases[] = {
        {"face#_#.png", "#", "3", "face3_#.png"},
        {"%1 has left home", "%1", "Minsu", "Minsu has left home"},
        {"nothing here", "#", "3", "nothing here"},
        {"", "#", "3", ""},
        {"ab", "ab", "", ""},
        {"%1%1", "%1", "%1x", "%1x%1"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row, because ReplaceString edits its argument in place.
        std::string text = c.text;
        ReplaceString(text, c.from, c.to);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(ReplaceString, NumberFormIsPlainDecimal) {
    const std::pair<int, const char*> cases[] = {{3, "happy3_#.png"},
                                                 {0, "happy0_#.png"},
                                                 {-12, "happy-12_#.png"},
                                                 {2147483647, "happy2147483647_#.png"}};
    for (const auto& [n, expected] : cases) {
        std::string text = "happy#_#.png";
        ReplaceString(text, "#", n);
        EXPECT_EQ(text, expected);
    }
}

TEST(MaxMin, PickTheLargerAndSmaller) {
    struct Case {
        int a, b, max, min;
    };
    // The last row spans the whole int range, where a comparison done by subtraction would
    // overflow.
    const Case cases[] = {{3, 3, 3, 3},
                          {1, 2, 2, 1},
                          {2, 1, 2, 1},
                          {-5, 0, 0, -5},
                          {INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN}};
    for (const Case& c : cases) {
        EXPECT_EQ(Max(c.a, c.b), c.max) << c.a << "," << c.b;
        EXPECT_EQ(Min(c.a, c.b), c.min) << c.a << "," << c.b;
    }
}

}  // namespace

TEST(Trim, TakesBlanksOffBothEndsOnly) {
    // Blanks must go as whole characters. The ideographic space ends in byte 80, but so does the
    // kept text of the last row, so dropping single 80 bytes would damage it.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {" \t\n", ""},
        {"\xE3\x80\x80", ""},  // an ideographic space alone
        {"  Tom ", "Tom"},
        {"Mary Ann", "Mary Ann"},
        {"\xE3\x80\x80\xE5\xA4\xAA\xE9\x83\x8E\xE3\x80\x80", "\xE5\xA4\xAA\xE9\x83\x8E"},
        {" \xEA\xB9\x80 ", "\xEA\xB9\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(Trim(c.in), c.out) << '"' << c.in << '"';
}
