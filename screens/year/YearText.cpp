/*
 * Builds the wording of year-end events from localised texts. Format() measures its result before
 * writing it, so no fixed buffer limits the length, while Sentence() and MidSentence() ask
 * GameSetting for the language at the moment of the call.
 */
#include "screens/year/YearText.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "app/StringUtil.h"

namespace year {

const char* Text(const char* id) {
    return GameState::getInstance()->GetSystemString(id);
}

std::string Format(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    // This pass only counts, and it uses up `args`, hence the copy for the second pass. A negative
    // count means an error and gives an empty string.
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        // One char more for the closing zero, which assign() leaves out.
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(again);
    return text;
}

std::string TextWith(const char* id, const std::string& value) {
    std::string text = Text(id);
    ReplaceString(text, "%1", value);
    return text;
}

std::string Sentence(const std::string& subject, const char* rest) {
    const bool japanese = GameSetting::getInstance()->GetLanguage() == GameSetting::LANGUAGE_JAPANESE;
    return subject + (japanese ? "" : " ") + rest;
}

std::string MidSentence(const std::string& text) {
    std::string out = text;
    // The test covers plain A to Z only, so multi-byte characters pass through unchanged.
    if (GameSetting::getInstance()->GetLanguage() == GameSetting::LANGUAGE_ENGLISH && !out.empty() &&
        out[0] >= 'A' && out[0] <= 'Z')
        out[0] = static_cast<char>(out[0] - 'A' + 'a');
    return out;
}

}  // namespace year
