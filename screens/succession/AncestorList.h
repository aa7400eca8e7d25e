#pragma once
// The family tree: every former head in the order they handed over. BACK
// returns to the main screen.
#include "ui/Base.h"
#include "ui/Command.h"

namespace engine {
class Scene;
}

class AncestorList : public Base, public Receiver {
public:
    static engine::Scene* scene();
    static AncestorList* create();

    // The list is for looking only.
    void SelectItem(void* object) override { (void)object; }

protected:
    AncestorList() = default;
    bool setUp();
};
