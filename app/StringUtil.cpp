/*
 * Edits, cuts and trims byte strings and does int arithmetic that stops at the type's limits. The
 * functions keep no state between calls; the one static is a constant. Splitting runs through one
 * loop that appends to the caller's vector, and the shorter overloads only fill in an argument and
 * forward.
 */
#include "app/StringUtil.h"

#include <climits>
#include <cstring>

void ReplaceString(std::string& text, std::string from, std::string to) {
    // An empty `from` is found at 0, so `to` is then inserted at the front.
    std::string::size_type at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
}

void ReplaceString(std::string& text, std::string from, int n) {
    ReplaceString(text, std::move(from), std::to_string(n));
}

int Max(int a, int b) {
    return b > a ? b : a;
}

int PinToInt(long long v) {
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

// The sum is formed in long long before pinning: INT_MAX + 1 gives 2147483648, which comes back as
// INT_MAX.
int AddPinned(int a, long long d) {
    // d stays well inside long long for every caller (int amounts).
    return PinToInt(static_cast<long long>(a) + d);
}

int Min(int a, int b) {
    return b < a ? b : a;
}

int split(const std::string& delimiter, const std::string& text,
          std::back_insert_iterator<std::vector<std::string>> out) {
    if (delimiter.empty()) {
        // Every position would match: there is nothing sensible to cut at.
        *out++ = text;
        return 0;
    }
    std::string::size_type start = 0;
    std::string::size_type at = text.find(delimiter);
    // "a,,b" cut at "," gives "a", "" and "b"; the last piece is appended after the loop.
    while (at != std::string::npos) {
        *out++ = text.substr(start, at - start);
        start = at + delimiter.size();
        at = text.find(delimiter, start);
    }
    *out++ = text.substr(start);
    return 0;
}

std::vector<std::string> SplitString(std::string text) {
    return SplitString(std::move(text), " ");
}

std::vector<std::string> SplitString(std::string text, std::string delimiter) {
    std::vector<std::string> pieces;
    split(delimiter, text, std::back_inserter(pieces));
    return pieces;
}

std::string CutUtf8(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[cut] is the first byte dropped, in range because the text is longer than maxBytes. For
    // "a\xC3\xA9" and 2 bytes it is 0xA9, so cut steps back to 1 and "a" remains.
    std::size_t cut = maxBytes;
    // Continuation bytes are 10xxxxxx: step back to the start of the character cut through.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

std::string Trim(const std::string& text) {
    static const std::string kIdeographicSpace = "\xE3\x80\x80";
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Repeats until neither kind matches, so mixed runs of ASCII and ideographic spaces go too.
    for (bool moved = true; moved && begin < end;) {
        moved = false;
        // strchr also finds the terminator of its list, so a NUL byte in the text needs the second
        // test to be kept.
        if (std::strchr(" \t\r\n", text[begin]) && text[begin] != '\0') {
            ++begin;
            moved = true;
        } else if (text.compare(begin, kIdeographicSpace.size(), kIdeographicSpace) == 0) {
            begin += kIdeographicSpace.size();
            moved = true;
        }
    }
    // The length check before the three-byte compare keeps `end` from passing `begin` or wrapping
    // below zero.
    for (bool moved = true; moved && end > begin;) {
        moved = false;
        if (std::strchr(" \t\r\n", text[end - 1]) && text[end - 1] != '\0') {
            --end;
            moved = true;
        } else if (end - begin >= kIdeographicSpace.size() &&
                   text.compare(end - kIdeographicSpace.size(), kIdeographicSpace.size(),
                                kIdeographicSpace) == 0) {
            end -= kIdeographicSpace.size();
            moved = true;
        }
    }
    return text.substr(begin, end - begin);
}
