#pragma once
// The version of the save file's form. Every save ends its records with one
// of our own kind, {"DATA_ID":"FORMAT","VERSION":n}, after the records every
// save has (a reader that knows only those skips it); a save without one is
// version 0. A save from a newer version is never loaded or imported: this
// game would drop at its next save whatever it cannot read.
#include <json/json.h>

namespace saveformat {

// Goes up by one whenever the saves gain records or fields of our own.
// 1: the format record itself; 2: the family's chronicle after it.
constexpr int kVersion = 2;

constexpr const char* kRecordId = "FORMAT";

// The record this game writes.
Json::Value Record();

// The highest VERSION among the document's FORMAT records; 0 without one.
// A VERSION that is not a whole number says nothing; one beyond the int
// range reads as the largest int.
int VersionOf(const Json::Value& document);

bool IsNewer(const Json::Value& document);

}  // namespace saveformat
