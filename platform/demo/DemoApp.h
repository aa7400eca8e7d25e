#pragma once
// A small application that runs the demo scenes; the launcher uses it until
// the game's own application object takes its place.
#include "engine/os/Application.h"

namespace platform::demo {

class DemoApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace platform::demo
