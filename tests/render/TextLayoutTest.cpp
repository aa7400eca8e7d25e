// Line breaking and UTF-8 handling, measured in characters (one unit each).
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace text = engine::text;

namespace {
std::vector<std::string> wrap(const std::string& utf8, float width) {
    std::u32string chars = text::decodeUtf8(utf8);
    auto widthOf = [](std::size_t b, std::size_t e) { return static_cast<float>(e - b); };
    std::vector<std::string> out;
    for (const text::LineSpan& para : text::paragraphs(chars)) {
        for (const text::LineSpan& line : text::wrapParagraph(chars, para.begin, para.end, width, widthOf)) {
            out.push_back(text::encodeUtf8(chars, line.begin, line.end));
        }
    }
    return out;
}
}  // namespace

TEST(TextLayout, WrapsAtSpacesAndAroundCjk) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three", 100, {"one two three"}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 3, {"one", "two", "thr", "ee"}},
        {"one   two", 4, {"one", "two"}},                 // spaces at a break vanish
        {"abcdefgh", 3, {"abc", "def", "gh"}},            // too long a word splits
        {"  indented word", 10, {"  indented", "word"}},  // a leading indent stays when it fits
        {"   longword", 4, {"long", "word"}},
        {"日本語の文章です", 3, {"日本語", "の文章", "です"}},  // Japanese breaks anywhere
        {"これは、テスト。", 3, {"これ", "は、テ", "スト。"}},  // but never before 、 or 。
        {"「引用」です", 2, {"「引", "用」", "です"}},          // nor after 「
        {"한국어 문장 입니다", 6, {"한국어 문장", "입니다"}},   // Korean breaks at spaces
        {"Hello世界", 6, {"Hello世", "界"}},
        {"first\nsecond line", 6, {"first", "second", "line"}},
        {"a\n\nb", 5, {"a", "", "b"}},
        {"", 5, {""}},
        {"x", 0, {"x"}},  // no room at all: still one character per line, never a loop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrap(c.text, c.width), c.lines);
    }
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
    struct Case {
        std::string utf8;
        std::u32string chars;
    };
    const Case cases[] = {
        {"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"A\u00E9\u20AC\U0001F600"},
        {"a\r\nb", U"a\nb"},
        {"\xFF"
         "b",
         U"\uFFFDb"},
        {"\xC3", U"\uFFFD"},  // cut short at the end
        {"\xE2\x82"
         "x",
         U"\uFFFDx"},                     // cut short before a plain character
        {"\xC0\xAF", U"\uFFFD\uFFFD"},    // overlong
        {"\xED\xA0\x80", U"\uFFFD"},      // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text::decodeUtf8(c.utf8), c.chars);
    }
    std::u32string round = U"한국어 日本語 Hello \U0001F600";
    EXPECT_EQ(text::decodeUtf8(text::encodeUtf8(round, 0, round.size())), round);
}
