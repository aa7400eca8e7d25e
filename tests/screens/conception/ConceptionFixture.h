#pragma once
// The conception game and the upgrade screen driven like a player: a running
// game whose head has a wife at home, the real scene table, and the round
// reached through the router with the wife as the request's pointer.
#include <vector>

#include "model/Human.h"
#include "screens/conception/Ovum.h"
#include "screens/conception/Sperm.h"
#include "tests/screens/FrontFixture.h"

class Fertilization;

class ConceptionFixture : public FrontFixture {
protected:
    struct WifeTraits {
        int difficulty = 0;
        int twinLevel = 0;  // 0: always a single ovum
        int advantage = Human::ADVANTAGE_FAITHFUL;
        int habit = Human::HABIT_LUXURY;
    };
    // A running game (random numbers seeded) in the language, whose head has
    // `health` and one wife at home.
    Human* startWithWife(int health, const WifeTraits& wife,
                         GameSetting::Language language = GameSetting::LANGUAGE_ENGLISH);
    Human* startWithWife(int health = 100) { return startWithWife(health, WifeTraits()); }

    // Opens the round for the partner through the router (no fade), one frame.
    Fertilization* play(Human* partner);
    // Lets the READY sign go: play starts.
    void skipReady() { stepSeconds(2.05f); }
    Fertilization* round() const { return shown<Fertilization>(); }
    std::vector<Ovum*> ova() const { return allShown<Ovum>(); }
    std::vector<Sperm*> sperm() const { return allShown<Sperm>(); }
    // Taps in the shooting band under x, `count` times, `gap` seconds apart.
    void shootAt(float x, int count, float gap = 0.15f);
    // Steps frame by frame until the round is over (or `seconds` pass).
    void playOut(float seconds = 40);
};
