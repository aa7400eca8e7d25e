#pragma once
// Two small scenes that show the engine working end to end: images, text in
// three scripts, a menu button, actions and a fade between scenes.
#include <string>

namespace engine {
class Scene;
}

namespace platform::demo {

// Tags of the nodes tests and scripts look for.
enum DemoTag {
    kTagTitle = 1,
    kTagTile = 2,
    kTagMenu = 3,
    kTagNextButton = 4,
    kTagSecondTitle = 5,
    kTagBackButton = 6,
};

// Where the buttons are, in design coordinates (centre of the button).
constexpr float kButtonX = 320;
constexpr float kButtonY = 200;

// `artFolder` holds the images from writeDemoArt (with a trailing slash).
engine::Scene* createHomeScene(const std::string& artFolder);
engine::Scene* createSecondScene(const std::string& artFolder);

}  // namespace platform::demo
