/*
 * Converts between UTF-8 bytes and code points. decode() takes the sequence length from the lead
 * byte, folds in six bits per continuation byte and then checks the range of the result; after an
 * error it emits a replacement and moves on, so it gets to the end of any input. encode() does the
 * reverse for a slice of code points, and isValid() is a decode whose text is thrown away.
 */
#include "engine/base/Utf8.h"

namespace engine {
namespace utf8 {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
}  // namespace

std::u32string decode(const std::string& utf8, bool* allValid) {
    if (allValid) *allValid = true;
    std::u32string out;
    // Each code point uses at least one byte, so this is enough for the whole result.
    out.reserve(utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    while (i < n) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t c = 0;
        // 0xC0 and 0xC1 could only start overlong forms and 0xF5 upwards would pass U+10FFFF, so
        // they fall to the last branch, as do stray continuation bytes.
        if (lead < 0x80) {
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            c = lead & 0x07;
        } else {
            if (allValid) *allValid = false;
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool valid = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= n || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // E2 82 AC starts as 0x2, becomes 0x82 and ends as 0x20AC.
            c = (c << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are invalid too.
        if (valid && ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
                      (c >= 0xD800 && c <= 0xDFFF))) {
            valid = false;
        }
        if (!valid) {
            if (allValid) *allValid = false;
            out.push_back(kReplacement);
            // A broken sequence resumes at the byte that broke it, so E2 82 41 gives one U+FFFD
            // and then 'A'. A complete sequence that failed the range check is skipped whole.
            i = (j > i + 1) ? j : i + 1;
            continue;
        }
        out.push_back(c);
        i = j;
    }
    return out;
}

std::string encode(const std::u32string& text, std::size_t begin, std::size_t end) {
    std::string out;
    // The bounds count code points, not bytes; an `end` past the text is clamped, and an empty
    // range gives an empty string.
    for (std::size_t i = begin; i < end && i < text.size(); ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool isValid(const std::string& text) {
    bool valid = true;
    decode(text, &valid);
    return valid;
}

}  // namespace utf8
}  // namespace engine
