#pragma once
// The sperm upgrade screen, reached from the wife list: buys the levels the
// conception game reads, and goes back to the wife list.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class SpermUpgrade : public Base {
public:
    static engine::Scene* scene();
    static SpermUpgrade* create();

    void doNotification(const std::string& object) override;

protected:
    SpermUpgrade() = default;
    bool setUp();
};
