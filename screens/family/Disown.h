#pragma once
// The disowning list (scene 33): the children who live at home.
#include "screens/family/DefendantList.h"

class Disown : public DefendantList {
public:
    static const Case kCase;
    static engine::Scene* scene();
    static Disown* create();
    static bool IsOffered(Human* member);

private:
    friend class DefendantList;
    Disown() = default;
};
