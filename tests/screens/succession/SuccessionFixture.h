#pragma once
// The succession screens driven like a player: a running game with sons made
// to measure, the court's screens stood in for where they are not under test.
#include <string>
#include <vector>

#include "model/Human.h"
#include "tests/screens/FrontFixture.h"

class SuccessionFixture : public FrontFixture {
protected:
    static constexpr float kBackX = 66;
    static constexpr float kNextX = 574;
    static constexpr float kBarY = 50;

    void SetUp() override;

    // A son of the family with a first name, living at home unless told.
    Human* son(int age, const char* firstName, bool atHome = true);
    // The succession screen, as the court's succession row opens it.
    void openSucceed();
    // Taps row `row` (0 at the top) of the candidate list.
    void tapRow(int row);
    void tapNext() {
        tap(kNextX, kBarY);
        stepFrames(1);
    }
    void tapBack() {
        tap(kBackX, kBarY);
        stepFrames(1);
    }
    // Picks the son on the succession screen and confirms on the check screen.
    void handOverTo(Human* heir);
    // What the trial hands to the result screen: the brother and the outcome.
    void endTrial(Human* brother, const std::string& outcome);
    // The first names in the brother list, in order.
    std::vector<std::string> rivals() const;
    // The scene IDs asked of stood-in screens, in order.
    std::vector<int> requested() const;
    bool shownHasText(const std::string& text) const;
};
