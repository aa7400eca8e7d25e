/*
 * Answers what a project costs, who may join and how likely a team is to succeed, all from one
 * table of rules. Every public function except SansamCost accepts unknown types, giving null,
 * zero, an empty list or false for them. Callers therefore need RuleFor to tell an unknown type
 * from a real zero.
 */
#include "screens/projects/ProjectRules.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"

namespace {

// Used both for the war row and for the count in TeamReady, and compared exactly with job ids, so
// it must match the id in the job data.
constexpr const char* kGeneral = "JOB_GERNERAL";

using P = ProjectKinds;
using L = HumanListLayer;

// Type, the candidates' jobs, the team's size, the attribute and divisor of its
// rate, the list's highlight, the cost.
// clang-format off
const ProjectRule kRules[] = {
    {P::PT_IDOL,   {"JOB_ENTERTAINER", nullptr}, 1,  Human::ATTR_CON, 2,  L::LIST_ATTR_CON, 50000},
    {P::PT_GOD,    {"JOB_MONK", nullptr},        10, Human::ATTR_CON, 20, L::LIST_ATTR_CON, 100000},
    {P::PT_WAR,    {kGeneral, "JOB_SOLDIER"},    5,  Human::ATTR_POW, 10, L::LIST_ATTR_POW, 500000},
    {P::PT_SANSAM, {"JOB_FAMER", nullptr},       7,  Human::ATTR_POW, 20, L::LIST_ATTR_POW, 1000000},
    {P::PT_ROCKET, {"JOB_RESEARCHER", nullptr},  4,  Human::ATTR_DEX, 20, L::LIST_ATTR_DEX, 100000000},
};
// clang-format on

bool HasJob(const Human* human, const char* id) {
    // The id is null for projects with a single job, and a person may have no job; neither counts
    // as a match.
    return id && human->GetJob() && std::strcmp(human->GetJob()->GetID(), id) == 0;
}

bool IsCandidate(const ProjectRule& rule, const Human* human) {
    return human->IsChild() && (HasJob(human, rule.jobs[0]) || HasJob(human, rule.jobs[1]));
}

}  // namespace

namespace projects {

const ProjectRule* RuleFor(int type) {
    return RowFor(kRules, type);
}

int SansamCost(int successes) {
    const double first = RuleFor(ProjectKinds::PT_SANSAM)->cost;
    // The price is worked out in floating point so that it can pass the int range before the cap
    // is applied. Three successes give 8 x 1000000 = 8000000; eleven still fit with 2048000000,
    // and twelve are capped.
    const double cost = std::pow(2.0, successes) * first;
    return cost >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(cost);
}

int Cost(int type, const GameData& game) {
    const ProjectRule* rule = RuleFor(type);
    if (!rule) return 0;
    if (type == ProjectKinds::PT_SANSAM) return SansamCost(game.GetArchievement(ProjectKinds::PT_SANSAM));
    return rule->cost;
}

std::vector<Human*> Candidates(int type, GameData& game) {
    std::vector<Human*> found;
    const ProjectRule* rule = RuleFor(type);
    if (!rule) return found;
    for (Human* human : game.GetFamily())
        if (human && IsCandidate(*rule, human)) found.push_back(human);
    return found;
}

bool TeamReady(int type, const std::vector<Human*>& team) {
    const ProjectRule* rule = RuleFor(type);
    // The size must match exactly; a team that is too large is refused as well as one too small.
    if (!rule || static_cast<int>(team.size()) != rule->groupSize) return false;
    if (type != ProjectKinds::PT_WAR) return true;
    int generals = 0;
    // Each comparison adds 0 or 1. One general with four soldiers passes; two generals with three
    // soldiers do not.
    for (const Human* human : team) generals += human->IsChild() && HasJob(human, kGeneral);
    return generals == 1;
}

int TeamRate(int type, const std::vector<Human*>& team) {
    const ProjectRule* rule = RuleFor(type);
    if (!rule) return 0;
    long long sum = 0;
    for (const Human* human : team) sum += human->GetAttr(rule->rateAttr);
    // Whole-number division drops the remainder: ten monks with 85 each give 850 / 20 = 42. No
    // divisor in the table may be zero.
    const long long rate = sum / rule->rateDivisor;
    // The sum is kept in a wider type, and the result is held within the int range before it is
    // narrowed.
    return rate > INT_MAX ? INT_MAX : (rate < INT_MIN ? INT_MIN : static_cast<int>(rate));
}

}  // namespace projects
