#pragma once
// Where two save files differ, told as a player's tester needs it: the first
// record and key whose values differ, not two whole documents.
#include <string>

namespace soak {

// Empty when the texts are equal. Otherwise one line: the record's index and
// kind, the key and both values; or, when both hold the same values, the
// first byte that differs with a little text around it.
std::string FirstDifference(const std::string& a, const std::string& b);

}  // namespace soak
