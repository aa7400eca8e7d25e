#pragma once
// The chronicle worded in the player's language when it is shown: an entry
// as one line, a generation's statistics, how a story ended.
#include <string>
#include <vector>

#include "model/Chronicle.h"

namespace tree {

std::string EntryText(const Chronicle::Entry& entry);
std::string EndText(Chronicle::End end);
// "Year 12" in the player's language (the game's years count from 1).
std::string YearText(int year);
// One line per statistic; a generation the chronicle never saw says so.
std::vector<std::string> GenerationLines(const Chronicle::Generation* stats);
// A text with its %1, %2, %3 filled in one pass (a name holding "%2" stays as it is).
std::string Fill(const std::string& text, const std::vector<std::string>& values);
std::string FillId(const char* id, const std::vector<std::string>& values);

}  // namespace tree
