#include "screens/family/Divorce.h"

#include "model/Human.h"
#include "model/TrialRules.h"

namespace {
int gScrollOffset = 0;
}

const DefendantList::Case Divorce::kCase = {TrialRules::TRIAL_TYPE_DIVORCE, &Divorce::IsOffered,
                                            HumanListLayer::LIST_CHARACTER, "NO_WIFE", &gScrollOffset};

engine::Scene* Divorce::scene() {
    return WrapInScene(create());
}

Divorce* Divorce::create() {
    return Make<Divorce>();
}

bool Divorce::IsOffered(Human* member) {
    // A wife who lives elsewhere is no longer in the household to divorce.
    return member->GetType() == Human::TYPE_WIFE && member->IsTogether();
}
