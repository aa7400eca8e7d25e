/*
 * Turns text into the line spans to be drawn, as half-open index ranges over one decoded string.
 * decodeUtf8 comes first, because the later spans index the string it returns. paragraphs cuts
 * that string at newlines, and wrapParagraph breaks one such range to a width measured through the
 * caller's widthOf.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace engine {
namespace text {
namespace {

bool inRange(char32_t c, char32_t lo, char32_t hi) {
    return c >= lo && c <= hi;
}

bool isHangul(char32_t c) {
    return inRange(c, 0x1100, 0x11FF) || inRange(c, 0x3130, 0x318F) || inRange(c, 0xA960, 0xA97F) ||
           inRange(c, 0xAC00, 0xD7FF);
}

// Chinese and Japanese lines may break between any two characters.
bool breaksAnywhere(char32_t c) {
    // Tested first because 0x3130 to 0x318F lies inside the first range below; two Hangul
    // characters in a row thus never break.
    if (isHangul(c)) return false;
    return inRange(c, 0x2E80, 0x9FFF) || inRange(c, 0xF900, 0xFAFF) || inRange(c, 0xFF00, 0xFFEF) ||
           inRange(c, 0x20000, 0x3FFFF);
}

bool oneOf(char32_t c, const std::u32string& set) {
    return set.find(c) != std::u32string::npos;
}

// Closing punctuation and small kana never start a line; opening brackets never end one.
bool noBreakBefore(char32_t c) {
    static const std::u32string set =
        U",.!?:;)]}%、。，．！？：；）」』】〕〉》ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・";
    return oneOf(c, set);
}

bool noBreakAfter(char32_t c) {
    static const std::u32string set = U"([{（「『【〔〈《";
    return oneOf(c, set);
}

// The order of the tests matters: a break after a space is allowed even before closing
// punctuation. One side that breaks anywhere is enough, so a Latin letter beside a Chinese
// character may split.
bool canBreakBetween(char32_t before, char32_t after) {
    if (isSpace(after)) return false;  // spaces stay with the word before them
    if (isSpace(before)) return true;
    if (noBreakBefore(after) || noBreakAfter(before)) return false;
    return breaksAnywhere(before) || breaksAnywhere(after);
}

// Needs from < end. Returns end when no break comes sooner; "ab cd" from 0 gives 3, past the
// space.
std::size_t nextBreak(const std::u32string& text, std::size_t from, std::size_t end) {
    std::size_t j = from + 1;
    while (j < end && !canBreakBetween(text[j - 1], text[j])) ++j;
    return j;
}

std::size_t trimRight(const std::u32string& text, std::size_t begin, std::size_t end) {
    while (end > begin && isSpace(text[end - 1])) --end;
    return end;
}
}  // namespace

std::u32string decodeUtf8(const std::string& utf8) {
    std::u32string out = utf8::decode(utf8);
    // Later indices shift: "a\r\nb" becomes three characters.
    out.erase(std::remove(out.begin(), out.end(), U'\r'), out.end());
    return out;
}

std::string encodeUtf8(const std::u32string& text, std::size_t begin, std::size_t end) {
    return utf8::encode(text, begin, end);
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

std::vector<LineSpan> wrapParagraph(const std::u32string& text, std::size_t begin, std::size_t end,
                                    float maxWidth, const WidthFn& widthOf) {
    std::vector<LineSpan> lines;
    std::size_t pos = begin;
    while (pos < end) {
        // Take words while they fit.
        std::size_t fit = pos;
        std::size_t candidate = nextBreak(text, pos, end);
        // Measured without trailing spaces, so these never push a word to the next line.
        while (widthOf(pos, trimRight(text, pos, candidate)) <= maxWidth) {
            fit = candidate;
            // From end, nextBreak would return end + 1, outside the paragraph.
            if (candidate >= end) break;
            candidate = nextBreak(text, candidate, end);
        }
        if (fit > pos && trimRight(text, pos, fit) == pos) {
            pos = fit;  // only spaces before a word that needs a line of its own
            continue;
        }
        if (fit == pos) {
            // The first word alone is too wide: as many characters as fit, at least one.
            std::size_t wordEnd = trimRight(text, pos, nextBreak(text, pos, end));
            // Taken whatever its width, so pos advances even when maxWidth is zero.
            fit = pos + 1;
            while (fit < wordEnd && widthOf(pos, fit + 1) <= maxWidth) ++fit;
        }
        lines.push_back(LineSpan{pos, trimRight(text, pos, fit)});
        pos = fit;
        while (pos < end && isSpace(text[pos])) ++pos;
    }
    // An empty or all-space paragraph still takes one line.
    if (lines.empty()) lines.push_back(LineSpan{begin, begin});
    return lines;
}

std::vector<LineSpan> paragraphs(const std::u32string& text) {
    std::vector<LineSpan> out;
    std::size_t start = 0;
    // Going up to size() itself emits the last paragraph: "a\n" gives {0, 1} and {2, 2}, empty
    // text {0, 0}.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            out.push_back(LineSpan{start, i});
            start = i + 1;
        }
    }
    return out;
}

}  // namespace text
}  // namespace engine
