/*
 * Reads numbers, flags and texts from JSON so that a missing member or a value of the wrong kind
 * gives 0, false or an empty text. Member turns each miss into one shared null value, and the
 * readers by key pass its result to the readers of a single value. Collect looks up a whole
 * record's keys in one walk.
 */
#include "model/JsonFields.h"

#include "app/GameState.h"

#include <climits>
#include <cstring>

namespace fields {

namespace {

// Static because Member returns a reference to it and Collect stores its address.
const Json::Value& nullValue() {
    static const Json::Value none;
    return none;
}

// The limits are tested before the cast, since casting a double outside the int range is
// undefined. Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
int pinned(double v) {
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

// The kind is checked first because jsoncpp's find does not accept arrays, numbers or texts.
const Json::Value& Member(const Json::Value& object, const char* key) {
    if (!object.isObject()) return nullValue();
    const Json::Value* found = object.find(key, key + std::strlen(key));
    return found ? *found : nullValue();
}

int AsInt(const Json::Value& value) {
    switch (value.type()) {
        case Json::intValue: {
            Json::Int64 v = value.asInt64();
            if (v > INT_MAX) return INT_MAX;
            if (v < INT_MIN) return INT_MIN;
            return static_cast<int>(v);
        }
        // Handled apart from the signed kind, as asInt64 throws for values above the signed 64-bit
        // range.
        case Json::uintValue: {
            Json::UInt64 v = value.asUInt64();
            return v > static_cast<Json::UInt64>(INT_MAX) ? INT_MAX : static_cast<int>(v);
        }
        case Json::realValue:
            return pinned(value.asDouble());
        case Json::booleanValue:
            return value.asBool() ? 1 : 0;
        default:
            return 0;
    }
}

int Int(const Json::Value& object, const char* key) {
    return AsInt(Member(object, key));
}

int IntIn(const Json::Value& object, const char* key, int low, int high) {
    return Clamp(Int(object, key), low, high);
}

bool AsBool(const Json::Value& v) {
    if (v.isBool()) return v.asBool();
    // Only the integer 1 reads true: 2, 1.0 or "1" are not flags.
    const bool integer = v.type() == Json::intValue || v.type() == Json::uintValue;
    // The kind is tested too, because AsInt alone would turn 1.0 into 1.
    return integer && AsInt(v) == 1;
}

bool Bool(const Json::Value& object, const char* key) {
    return AsBool(Member(object, key));
}

std::string Text(const Json::Value& object, const char* key) {
    const Json::Value& v = Member(object, key);
    return v.isString() ? v.asString() : std::string();
}

// The data tables mark a flag with the text "O"; a JSON true or 1 reads false here, unlike in
// Bool.
bool Flag(const Json::Value& object, const char* key) {
    return Text(object, key) == "O";
}

int IntAt(const Json::Value& array, unsigned index) {
    if (!array.isArray() || index >= array.size()) return 0;
    return AsInt(array[index]);
}

bool BoolAt(const Json::Value& array, unsigned index) {
    if (!array.isArray() || index >= array.size()) return false;
    return AsBool(array[index]);
}

int Clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}

// A missing value becomes 0 before it is clamped, so a range of 1 to 5 gives 1.
int AsIntIn(const Json::Value& value, int low, int high) {
    return Clamp(AsInt(value), low, high);
}

// The view points into the value's own storage and lasts only while that value lives unchanged.
std::string_view AsText(const Json::Value& value) {
    const char* begin = nullptr;
    const char* end = nullptr;
    if (!value.isString() || !value.getString(&begin, &end)) return std::string_view();
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

std::string_view TextOf(const Json::Value& object, const char* key) {
    return AsText(Member(object, key));
}

// Both sides must be in the same order, and out needs room for count pointers. With keys AGE,
// FACE, JOB and members AGE, EXTRA, JOB, EXTRA sorts before FACE and is passed over, then JOB
// moves past FACE, whose slot stays null.
void Collect(const Json::Value& object, const std::string_view* keys, std::size_t count,
             const Json::Value** out) {
    const Json::Value* none = &nullValue();
    // Filled beforehand so that callers can dereference each slot, found or not.
    for (std::size_t i = 0; i < count; ++i) out[i] = none;
    if (!object.isObject()) return;
    std::size_t next = 0;
    // std::string_view orders bytes as unsigned, as jsoncpp's keys are ordered.
    for (auto it = object.begin(), end = object.end(); it != end && next < count; ++it) {
        const char* keyEnd = nullptr;
        const char* key = it.memberName(&keyEnd);
        const std::string_view name(key, static_cast<std::size_t>(keyEnd - key));
        int order = 1;
        while (next < count && (order = name.compare(keys[next])) > 0) ++next;
        if (next < count && order == 0) out[next++] = &*it;
    }
}

// The member holds the id of a system string, not the text to show.
std::string LocalText(const Json::Value& object, const char* key) {
    const std::string id = Text(object, key);
    if (id.empty()) return std::string();
    return GameState::getInstance()->GetSystemString(id);
}

}  // namespace fields
