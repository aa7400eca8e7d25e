#pragma once
// Save records written as text the way FastWriter writes them, straight from
// the game's values: FastWriter looks every member of an object up by name
// again, which is most of its time on records as flat as ours. A record is
// "{" its members, each "KEY":value, joined by "," "}", in jsoncpp's own key
// order (bytewise); the values are quoted and spelt as jsoncpp spells them.
#include <string>
#include <string_view>
#include <vector>

class Human;

namespace recordtext {

void AppendInt(std::string& out, int value);
void AppendBool(std::string& out, bool value);
// `text` must be followed by a NUL, as a std::string's or a literal's is.
void AppendString(std::string& out, std::string_view text);

using WriteValue = void (*)(std::string& out, const Human& owner, const char* dataId);

// One member of a record: its key and how its value is written.
struct Field {
    const char* key;
    WriteValue write;
};

// A kind of record's members in the order FastWriter lists them.
class Layout {
public:
    explicit Layout(std::vector<Field> fields);
    void Append(std::string& out, const Human& owner, const char* dataId) const;

private:
    struct Member {
        std::string prefix;  // the separator and the quoted key
        WriteValue write;
    };
    std::vector<Member> members_;
};

}  // namespace recordtext
