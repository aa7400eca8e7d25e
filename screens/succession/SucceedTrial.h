#pragma once
// A rival brother's charge: he takes the new head to court over the
// succession. NEXT opens his trial; there is no way back.
#include <string>

#include "model/TrialRules.h"
#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class SucceedTrial : public Base {
public:
    // The trial screen's kind for a succession case.
    static constexpr TrialRules::TRIAL_TYPE kTrialKind = TrialRules::TRIAL_TYPE_SUCCEED;

    static engine::Scene* scene(Human* brother);
    // Null unless the brother is still waiting for his trial.
    static SucceedTrial* create(Human* brother);

    void doNotification(const std::string& object) override;

protected:
    SucceedTrial() = default;
    bool setUp(Human* brother);

private:
    Human* brother_ = nullptr;  // held by the brother list
};
