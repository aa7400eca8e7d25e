#pragma once
// Sentence building for the year-end events: localised texts by ID and
// printf-style assembly into a string of any length.
#include <string>

namespace year {

// The localised text of the ID ("" when the table has none).
const char* Text(const char* id);

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text of `id` with its first "%1" replaced by `value`.
std::string TextWith(const char* id, const std::string& value);

}  // namespace year
