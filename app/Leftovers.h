#pragma once
// What a write killed halfway leaves beside the settings and the slots: a
// save's temporary, an import's staged copy and the temporaries of both.
// The game removes them at start; nothing else in the folder is touched.
#include <string>
#include <vector>

namespace leftovers {

// The leftover names a write of `file` may leave ("save.json.tmp", ...).
std::vector<std::string> NamesFor(const std::string& file);

// Removes those of each file in `folder` (ending with "/") that are regular
// files; links, folders and every other name stay. Returns how many went.
int Remove(const std::string& folder, const std::vector<std::string>& files);

// Remove() for the settings and the save slots of the writable folder.
int RemoveFromWritableFolder();

}  // namespace leftovers
