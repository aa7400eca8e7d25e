#pragma once
// Tolerant reads from one JSON object of a data table or a save file. A
// missing key, a value of the wrong type or a value out of range never throws:
// numbers read as 0 (huge ones are pinned to the int range), flags as false and
// texts as empty, because tables and saves may come from anywhere.
#include <json/json.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace fields {

// The member `key` of `object`, or a null value when `object` is not an object.
const Json::Value& Member(const Json::Value& object, const char* key);

int Int(const Json::Value& object, const char* key);
// Int() brought into [low, high]: a number from a file is never used before
// it is inside the range the game's arithmetic can take.
int IntIn(const Json::Value& object, const char* key, int low, int high);
// true/false, or the integers 1/0 some writers use for them.
bool Bool(const Json::Value& object, const char* key);
std::string Text(const Json::Value& object, const char* key);
// Table flags are written "O" (a capital letter O) for yes; anything else is no.
bool Flag(const Json::Value& object, const char* key);

// Element `index` of an array, read as above; missing elements read 0 / false.
int IntAt(const Json::Value& array, unsigned index);
bool BoolAt(const Json::Value& array, unsigned index);

// The value itself as an int / a flag, with the same rules.
int AsInt(const Json::Value& value);
bool AsBool(const Json::Value& value);

int Clamp(int value, int low, int high);

// AsInt() brought into [low, high].
int AsIntIn(const Json::Value& value, int low, int high);

// The characters of a text value without a copy; empty for anything else.
std::string_view AsText(const Json::Value& value);
// AsText() of the member `key`.
std::string_view TextOf(const Json::Value& object, const char* key);

// jsoncpp keeps an object's members sorted bytewise, a prefix before what it
// begins; keys listed in that order are matched in one walk over the members.
template <std::size_t N>
constexpr bool InMemberOrder(const std::string_view (&keys)[N]) {
    for (std::size_t i = 1; i < N; ++i)
        if (!(keys[i - 1] < keys[i])) return false;
    return true;
}

// out[i] is the member of `object` under keys[i] (keys in member order), or a
// null value where there is none or `object` is no object. One walk over the
// members instead of a look-up per key, which is most of a record's reading.
void Collect(const Json::Value& object, const std::string_view* keys, std::size_t count,
             const Json::Value** out);

template <std::size_t N>
void Collect(const Json::Value& object, const std::string_view (&keys)[N], const Json::Value* (&out)[N]) {
    Collect(object, keys, N, out);
}

// The current language's text of the text ID stored under `key` (empty when
// the key is missing or empty).
std::string LocalText(const Json::Value& object, const char* key);

}  // namespace fields
