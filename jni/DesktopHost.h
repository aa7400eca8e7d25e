#pragma once
// The host of the desktop launcher, in place of the Java activity. Exports
// are copied to "exports/" inside the writable folder, one new file each
// (named after the slot and the time); Import Save lists that folder; an
// import is checked with the slot list's own rules before it replaces the
// slot, and a refused one leaves the slot alone and tells the player why.
#include <ctime>
#include <string>
#include <vector>

namespace hostbridge {
namespace desktop {

enum class ImportResult { Imported, Missing, Empty, TooLarge, NotASave, Newer, WriteFailed };

// Takes the bridge's calls from now on.
void Install();

// Removes the hidden temporaries of exports a kill cut short (the launcher
// does, at start); returns how many went.
int RemoveExportLeftovers();

// Full path of the export folder, ending with "/".
std::string ExportFolder();
// Copies the slot file to a new file of the export folder and returns its
// name; an earlier export of the same name is never touched. Empty on failure.
std::string Export(const std::string& slotPath, std::time_t when);
// The importable names of the export folder, newest first.
std::vector<std::string> ImportableFiles();
// Replaces the slot file with the named file of the export folder when that
// is a loadable save. `name` comes from outside: one that is not a plain file
// name of that folder counts as missing.
ImportResult Import(const std::string& name, const std::string& slotPath);
// The same check and replacement for a file anywhere: the phone's host copies
// the document the player picked to a file of its own and imports that.
ImportResult ImportFrom(const std::string& path, const std::string& slotPath);
// How an import ends for the player: back to the title (the host's ImportEnd)
// when it was imported, otherwise a notice saying why not.
void FinishImport(ImportResult result);

}  // namespace desktop
}  // namespace hostbridge
