#pragma once
// Decodes, while a screen is idle, the pictures of the screen a player is
// likely to open from it next, so the tap that opens it only makes textures
// instead of decoding PNGs in its own frame.
#include <string>
#include <vector>

namespace scene_preloads {

// How long a screen runs before its next screen's pictures are asked for:
// its own first frames (fade, first draw of its labels) go first.
constexpr float kIdleDelay = 0.6f;

// Called once `scene` (a SceneManager ID) has been idle for kIdleDelay. Drops
// the decodes the last screen asked for that no screen took, then starts
// those of the first screen this one leads to whose pictures are not all
// loaded yet: at most one screen's worth of pictures waits decoded. Screens
// without a row (some decode their own later pictures) are left alone.
void PreloadNextScreen(int scene);

// The picture files the table names for a screen, in the language's assets.
std::vector<std::string> PictureFiles(int scene);

}  // namespace scene_preloads
