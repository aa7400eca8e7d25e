/*
 * Supplies the dismissal case to the shared defendant list: employees qualify, and the scroll
 * offset lives at file level, so it outlasts the screen.
 */
#include "screens/family/Fire.h"

#include "model/Human.h"
#include "model/TrialRules.h"

namespace {
int gScrollOffset = 0;
}

const DefendantList::Case Fire::kCase = {TrialRules::TRIAL_TYPE_FIRE, &Fire::IsOffered,
                                         HumanListLayer::LIST_HUMAN, "NO_EMPLOYEE", &gScrollOffset};

engine::Scene* Fire::scene() {
    return WrapInScene(create());
}

Fire* Fire::create() {
    return Make<Fire>();
}

bool Fire::IsOffered(Human* member) {
    return member->IsEmployee();
}
