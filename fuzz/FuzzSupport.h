#pragma once
// Shared set-up of the fuzz targets: a throw-away writable folder and asset
// tree, made once per process, and the game's own tables copied into it.
#include <string>

namespace fuzzsupport {

// A fresh folder under the system's temporary folder (removed at exit).
const std::string& TempRoot();

// Copies the game's hand-written asset tables (common/ and the three
// languages' data/) to TempRoot() + "assets/" once, and points the engine's
// asset root and writable folder ("data/") there. Logging is silenced.
void UseGameTables();

// Writes bytes to a path, creating nothing else.
void WriteBytes(const std::string& path, const unsigned char* data, std::size_t size);

}  // namespace fuzzsupport
