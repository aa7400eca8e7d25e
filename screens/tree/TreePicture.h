#pragma once
// The family tree as a picture to share: every card drawn into a PNG, kept
// crash-safely in the writable folder ("family-tree.png") and handed to the
// host's export as a save is (on the desktop it lands in the exports folder).
#include <string>

class GameData;

namespace tree {

// A line longer than this keeps its founder and the newest heads.
constexpr std::size_t kPictureHeads = 40;
constexpr const char* kPictureFile = "family-tree.png";

// The picture's bytes; empty, with `error` said, when it cannot be drawn.
std::string DrawTreePicture(GameData& game, std::string& error);
enum class PictureResult { Exported, Kept, Failed };
// Draws, writes and hands the picture to the host.
PictureResult SaveAndExport(GameData& game);

}  // namespace tree
