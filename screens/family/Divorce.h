#pragma once
// The divorce list (scene 32): the wives who live at home.
#include "screens/family/DefendantList.h"

class Divorce : public DefendantList {
public:
    static const Case kCase;
    static engine::Scene* scene();
    static Divorce* create();
    static bool IsOffered(Human* member);

private:
    friend class DefendantList;
    Divorce() = default;
};
