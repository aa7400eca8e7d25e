#pragma once
// The last look before the handover: the head and the chosen son side by side.
// NEXT hands the family over (for good); BACK returns to the succession screen.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class SucceedCheck : public Base {
public:
    static engine::Scene* scene(Human* son);
    static SucceedCheck* create(Human* son);

    void doNotification(const std::string& object) override;

protected:
    SucceedCheck() = default;
    bool setUp(Human* son);

private:
    Human* son_ = nullptr;  // not owned
};
