#pragma once
// The credits: one picture and a Back button to the title.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class Staff : public Base {
public:
    static engine::Scene* scene();
    static Staff* create();

    void doNotification(const std::string& object) override;

protected:
    Staff() = default;
    bool setUp();
};
