#pragma once
// Every screen the layout check opens, one row each: a screen of the router
// (its scene ID) and how a player's road leaves it for a look. A new screen,
// notice or question adds a row here (several rows may share a scene ID,
// e.g. a year-end notice); the check then runs it in every language with
// both families.
#include <functional>
#include <vector>

#include "tests/screens/layout/LayoutStage.h"

namespace layout {

struct LayoutScreen {
    const char* name;  // in the test's name: letters, digits and '_' only
    int scene;
    // Opens the screen on the stage (the shown scene is looked at, or the
    // layer given to LayoutStage::lookAt).
    std::function<void(LayoutStage&)> open;
};

const std::vector<LayoutScreen>& LayoutScreens();

}  // namespace layout
