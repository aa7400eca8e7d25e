#pragma once
// The dismissal list (scene 34): every member of staff, at home or not,
// since they are paid either way.
#include "screens/family/DefendantList.h"

class Fire : public DefendantList {
public:
    static const Case kCase;
    static engine::Scene* scene();
    static Fire* create();
    static bool IsOffered(Human* member);

private:
    friend class DefendantList;
    Fire() = default;
};
