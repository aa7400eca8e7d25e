#pragma once
// Small text helpers used all over the game.
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// Replaces the first occurrence of `from` in `text`; later ones stay.
void ReplaceString(std::string& text, std::string from, std::string to);
// The same with `n` written in decimal.
void ReplaceString(std::string& text, std::string from, int n);

// The larger / smaller of two values; `a` when they are equal.
int Max(int a, int b);
int Min(int a, int b);

// A wide result brought into the int range, and a + d the same way: the
// game's counters and sums stop at the ends instead of overflowing.
int PinToInt(long long v);
int AddPinned(int a, long long d);

// Appends the pieces of `text` between occurrences of `delimiter` to `out`.
// There is always one piece more than there are delimiters; pieces may be
// empty and are not trimmed. An empty delimiter yields the whole text.
// Always returns 0.
int split(const std::string& delimiter, const std::string& text,
          std::back_insert_iterator<std::vector<std::string>> out);

// `text` without the spaces, tabs, line breaks and ideographic spaces (U+3000)
// at either end.
std::string Trim(const std::string& text);

// The longest start of `text` of at most `maxBytes` bytes that does not end
// inside a UTF-8 character.
std::string CutUtf8(const std::string& text, std::size_t maxBytes);

// split() on one space, or on the given delimiter.
std::vector<std::string> SplitString(std::string text);
std::vector<std::string> SplitString(std::string text, std::string delimiter);
