#pragma once
// The one UTF-8 codec of the engine.
#include <cstddef>
#include <string>

namespace engine {
namespace utf8 {

// Code points of `utf8`; each invalid byte or sequence (overlong forms,
// surrogates, values past U+10FFFF) becomes U+FFFD and clears *allValid.
std::u32string decode(const std::string& utf8, bool* allValid = nullptr);
std::string encode(const std::u32string& text, std::size_t begin, std::size_t end);
bool isValid(const std::string& text);

}  // namespace utf8
}  // namespace engine
