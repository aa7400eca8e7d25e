#pragma once
// The demo draws its own two images at start, so it needs no game assets.
#include <string>

namespace platform::demo {

struct DemoArt {
    std::string tile;    // 96 x 96 tile with a border and a diagonal
    std::string button;  // 280 x 88 button face
};

// Writes the images into `folder` (which must exist); paths are empty when writing failed (logged).
DemoArt writeDemoArt(const std::string& folder);

}  // namespace platform::demo
