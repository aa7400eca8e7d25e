#pragma once
// The instruction picture shown before the first conception game; NEXT
// records that it was seen and starts the game for the chosen wife.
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

protected:
    Tutorial() = default;
    bool setUp(Human* wife);

private:
    Human* wife_ = nullptr;  // owned by the family list
};
