#pragma once
// The instruction picture shown before the first conception game, with a
// line on holding the finger down and the Auto Shot setting; NEXT records
// that it was seen and starts the game for the chosen wife.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class Tutorial : public Base {
public:
    static engine::Scene* scene(Human* wife);
    static Tutorial* create(Human* wife);

    void doNotification(const std::string& object) override;

    // The Auto Shot line, in the bottom bar left of NEXT.
    static constexpr int TAG_AUTO_SHOT = 190;
    static constexpr int kAutoShotX = 250;
    static constexpr int kAutoShotY = 50;
    static constexpr int kAutoShotWidth = 460;

protected:
    Tutorial() = default;
    bool setUp(Human* wife);

private:
    Human* wife_ = nullptr;  // owned by the family list
};
