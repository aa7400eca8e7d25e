#pragma once
// Readies, while a screen is idle, the pictures of the screen a player is
// likely to open from it next: decoded on workers, then made into textures
// one an idle frame, so the tap that opens it finds them cached.
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace scene_preloads {

// How long a screen runs before its next screen's pictures are asked for:
// its own first frames (fade, first draw of its labels) go first.
constexpr float kIdleDelay = 0.6f;

// Called once `scene` (a SceneManager ID) has been idle for kIdleDelay. Drops
// the decodes the last screen asked for that no screen took, then starts
// those of the first screen this one leads to whose pictures are not all
// loaded yet: at most one screen's worth of pictures waits decoded. Screens
// without a row (some decode their own later pictures) are left alone.
// Gives the files whose decodes it started.
std::vector<std::string> PreloadNextScreen(int scene);

// Schedules on a screen just built (`scene`, SceneManager ID `id`): once it
// has been idle for kIdleDelay, PreloadNextScreen, then on each frame the
// texture of one of those pictures whose decode has finished, so a tap finds
// them made (a tap before that makes the rest in its frame). The pictures a
// screen preloads for its own later beats are left to those beats.
void DriveWhileIdle(engine::Node* scene, int id);

// The picture files the table names for a screen, in the language's assets.
std::vector<std::string> PictureFiles(int scene);

}  // namespace scene_preloads
