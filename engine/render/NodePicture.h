#pragma once
// A node tree drawn whole into a PNG picture, however large, through the
// renderer the game draws with: the tree is drawn one output-sized window at
// a time and read back, so it works the same in a window and offscreen. Call
// it between frames; the next frame draws the screen again.
#include <string>

#include "engine/base/Types.h"

namespace engine {

class Node;

// The PNG file's bytes of `root` over `size` design units (its (0,0) at the
// picture's bottom left, one pixel per unit) on `background`. Empty, with
// `error` said, when there is no renderer or the picture is too large.
std::string DrawToPng(Node* root, Size size, Color4B background, std::string& error);

}  // namespace engine
