#pragma once
// Save records written as text the way FastWriter writes them, straight from
// the game's values: FastWriter looks every member of an object up by name
// again, which is most of its time on records as flat as ours. A record is
// "{" its members, each "KEY":value, joined by "," "}", in jsoncpp's own key
// order (bytewise); the values are quoted and spelt as jsoncpp spells them.
#include <string>
#include <string_view>

namespace recordtext {

void AppendInt(std::string& out, int value);
void AppendBool(std::string& out, bool value);
// `text` must be followed by a NUL, as a std::string's or a literal's is.
void AppendString(std::string& out, std::string_view text);

}  // namespace recordtext
