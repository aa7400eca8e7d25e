#pragma once
// The courtship screens driven like a player: a running game with a head of
// 26, girlfriends and staff made to order, and look-ups of what the shown
// screen holds.
#include <string>

#include "model/Human.h"
#include "tests/screens/FrontFixture.h"

namespace engine {
class MenuItem;
}

class CourtshipFixture : public FrontFixture {
protected:
    // A girlfriend of the running game (type wife, living away).
    Human* addGirlfriend(int age, const std::string& firstName);
    // The bottom-bar button of a slot in the shown screen, or null.
    engine::MenuItem* menuButton(int slot) const;
    bool menuButtonShown(int slot) const;
    bool menuButtonEnabled(int slot) const;
    // Taps the centre of a bottom-bar slot.
    void tapMenu(int slot);
    bool hasLabel(const std::string& text) const { return findLabelWithText(text) != nullptr; }
    int requests(int scene) const;
};
