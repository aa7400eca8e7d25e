#pragma once
// What each family project asks of the family: who may take part, how many,
// which attribute makes the success rate, and what it costs. The project
// list, the team screen and the project run all read this one table.
#include <cstddef>
#include <string>
#include <vector>

#include "ui/HumanListLayer.h"

class GameData;
class Human;

// The project types; the team screen and the project run share the values.
struct ProjectKinds {
    enum PROJECT_TYPE : int { PT_IDOL = 0, PT_GOD = 1, PT_WAR = 2, PT_SANSAM = 3, PT_ROCKET = 6 };
};

struct ProjectRule {
    ProjectKinds::PROJECT_TYPE type;
    const char* jobs[2];  // the candidates' jobs; the second may be null
    int groupSize;
    int rateAttr;
    int rateDivisor;
    HumanListLayer::TYPE listType;  // which attribute the member list highlights
    int cost;                       // gold to start it; the ginseng farm's doubles with each harvest
};

namespace projects {

// The row of a per-type table (anything with a `type`) for the type; null for
// the unused values and anything else.
template <class Row, std::size_t N>
const Row* RowFor(const Row (&rows)[N], int type) {
    for (const Row& row : rows)
        if (row.type == type) return &row;
    return nullptr;
}

// The rule of a type; null for the unused values and anything else.
const ProjectRule* RuleFor(int type);

// What the type costs now. The ginseng farm doubles with every success; a
// price beyond what an int holds is capped there (gold never gets so high).
int Cost(int type, const GameData& game);
int SansamCost(int successes);

// Successes after which the ginseng farm is no longer offered.
constexpr int kSansamLastLevel = 9;

// Children of the family whose job is one of the type's jobs, in family order.
std::vector<Human*> Candidates(int type, GameData& game);

// The team is complete and keeps the type's rule (war: exactly one general).
bool TeamReady(int type, const std::vector<Human*>& team);
// The success rate in percent of whatever is ticked; not clamped.
int TeamRate(int type, const std::vector<Human*>& team);

}  // namespace projects
