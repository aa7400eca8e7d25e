#pragma once
// The new head, just after the handover. NEXT leads to the first rival
// brother's trial, or to the main screen when he has none.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class SucceedEnd : public Base {
public:
    static engine::Scene* scene();
    static SucceedEnd* create();

    void doNotification(const std::string& object) override;

protected:
    SucceedEnd() = default;
    bool setUp();
};
