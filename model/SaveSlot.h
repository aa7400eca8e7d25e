#pragma once
// The files of one save slot in the writable folder: the slot file itself
// and its previous copy (app/SafeFile.h). A slot whose file is missing or
// damaged is read from its previous copy; a damaged file is never pushed
// over the last good copy but set aside when the slot is next written.
#include <json/json.h>

#include <string>

namespace saveslot {

// Newer: the file (or, when the file holds no game, its previous copy) was
// written by a newer version of the game (model/SaveFormat.h).
enum class Source { None, Current, Previous, Newer };

struct Contents {
    Json::Value document{Json::arrayValue};  // the records; empty when nothing could be read
    Source source = Source::None;
    bool currentDamaged = false;  // the slot file exists but holds no game
};

// The records of a slot file, or of its previous copy. "Holds a game" means
// a JSON list with a head: the first "FAMILY" record of a known kind.
Contents Read(const std::string& name);

// The file at a full path is a regular file that holds a game.
bool HoldsGame(const std::string& path);

// The file at a full path is a save of a newer version than this game's.
bool FromNewerVersion(const std::string& path);

// A file that must not be set aside as damaged when it is replaced: it holds
// a game, or a newer version's save (which this game cannot judge).
bool WorthKeeping(const std::string& path);

// The first "FAMILY" record that a load would take as the head, or null.
const Json::Value* FindHead(const Json::Value& document);

// "<slot path>.before-import": the game an import replaced, kept apart from
// the previous copy so that later saves do not push it out.
std::string BeforeImportOf(const std::string& slotPath);

// Before an import replaces the slot at a full path: the game it holds (its
// file, or the previous copy when the file holds none) is copied, whole, to
// BeforeImportOf(slotPath), replacing the copy an earlier import kept. True
// when it was kept or the slot holds no game; false when it could not be written.
bool KeepBeforeImport(const std::string& slotPath);

// Writes the records crash-safely (safefile::Replace); false on any failure.
bool Write(const std::string& name, const std::string& text);

}  // namespace saveslot
