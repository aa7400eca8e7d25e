#pragma once
// One member's card (scene 4), reached from the family list; a child can be
// renamed from here. BACK returns to the list without a fade.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class FamilyDetail : public Base {
public:
    static engine::Scene* scene(Human* person);
    static FamilyDetail* create(Human* person);

    void doNotification(const std::string& object) override;

protected:
    FamilyDetail() = default;
    bool setUp(Human* person);

private:
    Human* person_ = nullptr;  // owned by the family list
};
