#pragma once
// What the team screen hands to the project run: the type, the team's success
// rate and the chosen members in list order. The router copies it while the
// run is built, so a local record is enough.
#include <vector>

class Human;

struct ProjectOrder {
    int type = 0;
    int rate = 0;
    std::vector<Human*> members;  // owned by the family list
};
