#pragma once
// The introduction shown once a new game starts; OK leads to the main screen.
#include "ui/Base.h"

namespace engine {
class Scene;
}

class Intro : public Base {
public:
    static engine::Scene* scene();
    static Intro* create();

protected:
    Intro() = default;
    bool setUp();
};
