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

// A subject ("<name> is", "あなたは") and the rest of its sentence: a space
// between them, except in Japanese, which writes the particle straight on.
std::string Sentence(const std::string& subject, const char* rest);

// A text that continues a sentence: English starts it in lower case
// ("John is\nworking out day and night!"); other scripts have no case.
std::string MidSentence(const std::string& text);

}  // namespace year
