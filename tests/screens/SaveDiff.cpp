/*
 * Compares two save texts and tells in one line where they first part. Equal texts end the search
 * before any parsing; otherwise both are parsed as JSON lists and compared record by record, then
 * by key inside the first unequal pair. A byte offset is given where records do not help: when a
 * text is not a list, or when the values match and the writing alone differs.
 */
#include "tests/screens/SaveDiff.h"

#include <json/json.h>

#include <algorithm>
#include <set>

namespace soak {
namespace {

std::string Compact(const Json::Value& value) {
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    std::string text = writer.write(value);
    return text.size() > 120 ? text.substr(0, 117) + "..." : text;
}

// Starts up to 40 bytes before the spot: 100 shows bytes 60 to 139, and 17 starts from 0.
std::string Around(const std::string& text, std::size_t at) {
    const std::size_t from = at > 40 ? at - 40 : 0;
    return "\"" + text.substr(from, 80) + "\"";
}

// The first key whose values differ in two records, or empty.
std::string DifferentKey(const Json::Value& a, const Json::Value& b) {
    if (!a.isObject() || !b.isObject()) return std::string();
    // The sorted union also catches a key that one record lacks, which reads as null. First
    // therefore means first by name, not by place in the file.
    std::set<std::string> keys;
    for (const std::string& key : a.getMemberNames()) keys.insert(key);
    for (const std::string& key : b.getMemberNames()) keys.insert(key);
    for (const std::string& key : keys)
        if (a.get(key, Json::Value()) != b.get(key, Json::Value())) return key;
    return std::string();
}

}  // namespace

std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return std::string();
    Json::Value first, second;
    Json::Reader reader;
    if (!reader.parse(a, first) || !reader.parse(b, second) || !first.isArray() || !second.isArray()) {
        const std::size_t at = static_cast<std::size_t>(
            std::mismatch(a.begin(), a.begin() + static_cast<long>(std::min(a.size(), b.size())), b.begin()).first -
            a.begin());
        return "not two lists of records; they differ at byte " + std::to_string(at) + ": " + Around(a, at) +
               " vs " + Around(b, at);
    }
    const Json::ArrayIndex common = std::min(first.size(), second.size());
    for (Json::ArrayIndex i = 0; i < common; ++i) {
        if (first[i] == second[i]) continue;
        const Json::Value& id = first[i]["DATA_ID"];
        const std::string kind = id.isString() ? id.asString() : "?";
        const std::string key = DifferentKey(first[i], second[i]);
        // No key is found when a record is not an object, or when a key is null on one side and
        // absent on the other; both records are then printed.
        if (key.empty())
            return "record " + std::to_string(i) + " (" + kind + "): " + Compact(first[i]) + " vs " +
                   Compact(second[i]);
        return "record " + std::to_string(i) + " (" + kind + "), key " + key + ": " +
               Compact(first[i].get(key, Json::Value())) + " vs " + Compact(second[i].get(key, Json::Value()));
    }
    if (first.size() != second.size()) {
        // The shared indexes all matched, so the longer list's record at the next index is the
        // first extra one.
        const Json::Value& extra = first.size() > second.size() ? first[common] : second[common];
        return std::to_string(first.size()) + " records vs " + std::to_string(second.size()) +
               "; the first without a partner, record " + std::to_string(common) + ": " + Compact(extra);
    }
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(a.begin(), a.begin() + static_cast<long>(std::min(a.size(), b.size())), b.begin()).first -
        a.begin());
    return "the same records written differently, from byte " + std::to_string(at) + ": " + Around(a, at) +
           " vs " + Around(b, at);
}

}  // namespace soak
