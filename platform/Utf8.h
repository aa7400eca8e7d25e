#pragma once
#include <string>

namespace platform {

// True when `text` is well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
bool isValidUtf8(const std::string& text);

}  // namespace platform
