#pragma once
// Reading and writing the game's JSON files. Asset tables are read by name
// ("common/data/job.json"); settings and save slots live in the writable
// folder and are addressed by bare file names ("save.json").
#include <json/json.h>

#include <cstddef>
#include <string>

#include "app/SafeFile.h"

// Files larger than this, or nested deeper than this, are treated as damaged:
// no table or save of the game comes near either limit.
constexpr std::size_t kMaxJsonFileBytes = 4u << 20;
constexpr int kMaxJsonDepth = 256;

// Full path of an asset name; for the game's relative names this is the name itself.
std::string GetFullPath(const char* name);

// Reads the whole file at `path` (asset name or full path) and parses it into
// `value`; comments are allowed and dropped, and so is a UTF-8 byte-order
// mark at the very start. Returns false, and logs
// "open failed : \n <path>", for a missing, oversized, too deeply nested or
// invalid file. A file that could not be read leaves `value` untouched, one
// nested too deeply leaves it null, and one that failed to parse leaves what
// the reader had filled in.
bool Parse(const std::string& path, Json::Value& value);

// Parse() of an asset.
bool ParseJson(const char* name, Json::Value& value);

// Parse() of a file in the writable folder.
bool ReadJson(const char* name, Json::Value& value);

// Writes `value` as `writer` formats it to the writable folder. A file that
// cannot be opened is silently skipped (the old content stays).
void WriteJson(const char* name, Json::Value& value, Json::Writer& writer);

// Like WriteJson, but never leaves a half-written or lost file behind
// (safefile::Replace): the old file is kept as the previous copy, or set
// aside when `isGood` judges it damaged. Returns false (and leaves the files
// as they were) on any failure.
bool WriteJsonAtomic(const char* name, const Json::Value& value, Json::Writer& writer,
                     const safefile::GoodFile& isGood = safefile::GoodFile());

// The same for raw bytes at a full path.
bool WriteFileAtomic(const std::string& path, const std::string& bytes,
                     const safefile::GoodFile& isGood = safefile::GoodFile());
