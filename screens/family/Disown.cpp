/*
 * Supplies the disowning case to the shared court list.
 */
#include "screens/family/Disown.h"

#include "model/Human.h"
#include "model/TrialRules.h"

namespace {
// Kept outside the screen so that it outlasts a visit: setUp reads it and the destructor writes
// it.
int gScrollOffset = 0;
}

const DefendantList::Case Disown::kCase = {TrialRules::TRIAL_TYPE_DISOWN, &Disown::IsOffered,
                                           HumanListLayer::LIST_CHARACTER, "NO_CHILD", &gScrollOffset};

engine::Scene* Disown::scene() {
    return WrapInScene(create());
}

Disown* Disown::create() {
    return Make<Disown>();
}

bool Disown::IsOffered(Human* member) {
    return member->IsChild() && member->IsTogether();
}
