/*
 * Builds the record that marks a save's version and finds the highest such version in a loaded
 * document, so that a save above kVersion can be told apart.
 */
#include "model/SaveFormat.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/JsonFields.h"

namespace saveformat {

Json::Value Record() {
    Json::Value record(Json::objectValue);
    record["DATA_ID"] = kRecordId;
    record["VERSION"] = kVersion;
    return record;
}

int VersionOf(const Json::Value& document) {
    if (!document.isArray()) return 0;
    double version = 0;
    for (const Json::Value& record : document) {
        if (fields::TextOf(record, "DATA_ID") != kRecordId) continue;
        const Json::Value& value = fields::Member(record, "VERSION");
        // NaN fails the equality and 1.5 is skipped; negatives lose to the starting 0.
        if (value.isNumeric() && std::floor(value.asDouble()) == value.asDouble())
            version = std::max(version, value.asDouble());
    }
    // Clamped first, because casting an out-of-range double is undefined.
    return version >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(version);
}

bool IsNewer(const Json::Value& document) {
    return VersionOf(document) > kVersion;
}

}  // namespace saveformat
