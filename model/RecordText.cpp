#include "model/RecordText.h"

#include <json/json.h>

#include <charconv>

namespace recordtext {

void AppendInt(std::string& out, int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

// Strings that need no escape are copied as they are (jsoncpp does the same);
// anything else is jsoncpp's own quoting, and a string holding a NUL, which
// valueToQuotedString would stop at, goes through FastWriter itself.
void AppendString(std::string& out, std::string_view text) {
    bool plain = true;
    for (const unsigned char c : text)
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
            plain = false;
            break;
        }
    if (plain) {
        out += '"';
        out += text;
        out += '"';
    } else if (text.find('\0') == std::string_view::npos) {
        out += Json::valueToQuotedString(text.data());
    } else {
        Json::FastWriter writer;
        writer.omitEndingLineFeed();
        out += writer.write(Json::Value(std::string(text)));
    }
}

}  // namespace recordtext
