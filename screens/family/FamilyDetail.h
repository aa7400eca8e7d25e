#pragma once
// One member's card (scene 4), reached from the family list or the family
// tree; a child can be renamed from here. BACK returns, without a fade, to
// the screen that opened it.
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
    // The screen BACK leads to from now on (the family list until told
    // otherwise); the renaming screen's return keeps it.
    static void ReturnTo(int scene);

protected:
    FamilyDetail() = default;
    bool setUp(Human* person);

private:
    static int& BackScene();
    Human* person_ = nullptr;  // owned by the family list
};
