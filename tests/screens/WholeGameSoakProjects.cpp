// The soak's player after the family projects: at the year end he steers
// children toward the jobs a project asks for, and once a year he staffs the
// dearest project the family can run and starts it.
#include <algorithm>
#include <cstring>

#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"
#include "screens/projects/Project.h"
#include "screens/projects/ProjectMemberList.h"
#include "screens/projects/ProjectRules.h"
#include "screens/succession/Handover.h"
#include "tests/screens/WholeGameSoak.h"
#include "ui/HumanListPanel.h"
#include "ui/HumanPanel.h"

namespace {

bool IsProjectJob(const Job* job) {
    if (!job) return false;
    for (int type : {ProjectKinds::PT_IDOL, ProjectKinds::PT_WAR, ProjectKinds::PT_SANSAM, ProjectKinds::PT_ROCKET})
        for (const char* id : projects::RuleFor(type)->jobs)
            if (id && std::strcmp(job->GetID(), id) == 0) return true;
    return false;
}

bool HasJob(const Human* human, const char* id) {
    return human->GetJob() && std::strcmp(human->GetJob()->GetID(), id) == 0;
}

}  // namespace

// Some project has its whole team in the family. On the rich seeds a patron
// then pays what the family lacks of its price, so the run and its result
// are played even in the years the family is short.
bool WholeGameSoakTest::teamAtHome() {
    GameData* g = game();
    if (!g) return false;
    for (int type : {ProjectKinds::PT_IDOL, ProjectKinds::PT_GOD, ProjectKinds::PT_WAR, ProjectKinds::PT_SANSAM,
                     ProjectKinds::PT_ROCKET}) {
        if (static_cast<int>(projects::Candidates(type, *g).size()) < projects::RuleFor(type)->groupSize) continue;
        const int cost = projects::Cost(type, *g);
        if (richSeed() && g->GetPlayerGold() < cost) g->AddPlayerGold(cost - g->GetPlayerGold());
        return true;
    }
    return false;
}

// Daughters who have no project's job become farmers until seven are, each
// strong enough that the harvest is sure, and the farm's price is paid.
void WholeGameSoakTest::stageTheFarm() {
    GameData* g = game();
    const int type = ProjectKinds::PT_SANSAM;
    if (!g || g->GetArchievement(type) > 0) return;
    const ProjectRule* rule = projects::RuleFor(type);
    const int strength = 100 * rule->rateDivisor / rule->groupSize + 1;
    int farmers = static_cast<int>(projects::Candidates(type, *g).size());
    for (Human* h : g->GetFamily()) {
        if (farmers >= rule->groupSize) break;
        if (h->GetType() != Human::TYPE_DAUGHTER || !h->IsTogether() || IsProjectJob(h->GetJob())) continue;
        farmhands_.push_back({h, h->GetJob(), h->GetAttr(rule->rateAttr)});
        h->SetJob(rule->jobs[0]);
        ++farmers;
    }
    if (farmers < rule->groupSize) return endTheFarm();
    for (Human* h : projects::Candidates(type, *g)) {
        if (h->GetAttr(rule->rateAttr) >= strength) continue;
        auto hand = std::find_if(farmhands_.begin(), farmhands_.end(), [&](const Farmhand& f) { return f.human == h; });
        if (hand == farmhands_.end()) farmhands_.push_back({h, h->GetJob(), h->GetAttr(rule->rateAttr)});
        h->SetAttr(rule->rateAttr, strength);
    }
    const int cost = projects::Cost(type, *g);
    patronGold_ = std::max(0, cost - g->GetPlayerGold());
    g->AddPlayerGold(patronGold_);
}

// The farmhands still at home go back to their jobs and strength, and what
// the patron gave goes back to him unless it bought a harvest.
void WholeGameSoakTest::endTheFarm() {
    GameData* g = game();
    if (g) {
        const ProjectRule* rule = projects::RuleFor(ProjectKinds::PT_SANSAM);
        const std::vector<Human*>& family = g->GetFamily();
        for (const Farmhand& f : farmhands_) {
            if (std::find(family.begin(), family.end(), f.human) == family.end()) continue;
            f.human->SetJob(f.job);
            f.human->SetAttr(rule->rateAttr, f.strength);
        }
        if (g->GetArchievement(ProjectKinds::PT_SANSAM) == 0)
            g->AddPlayerGold(-std::min(patronGold_, g->GetPlayerGold()));
    }
    farmhands_.clear();
    patronGold_ = 0;
}

// The person a year-end question is about: the card shown with it.
Human* WholeGameSoakTest::yearEndSubject() const {
    std::vector<HumanPanel*> cards = allShown<HumanPanel>();
    return cards.empty() ? nullptr : cards.front()->GetHuman();
}

// The answer a player after the projects gives, or null when he has no
// preference: a daughter (no heir) mostly goes to the temple, where the faith
// needs ten monks; a child who dreams of a project's job takes it.
engine::MenuItem* WholeGameSoakTest::projectAnswer(const std::vector<engine::MenuItem*>& items) {
    Human* child = yearEndSubject();
    if (!child || !child->IsChild()) return nullptr;
    const char* wanted = nullptr;
    if (child->GetType() == Human::TYPE_DAUGHTER && chance(0.9))
        wanted = "GO_TO_TEMPLE";
    else if (IsProjectJob(child->GetDream()))
        wanted = "DREAM_JOB";
    if (!wanted) return nullptr;
    engine::MenuItem* answer = pressableWith(wanted);
    return std::find(items.begin(), items.end(), answer) != items.end() ? answer : nullptr;
}

// On the list the rows run from the idol down to the final vote, the dearer
// lower: the player picks the lowest he can start.
bool WholeGameSoakTest::tapProjectRow() {
    engine::MenuItem* lowest = nullptr;
    // (A row that cannot start is a disabled panel over a plain item that
    // explains why.)
    for (engine::MenuItem* item : pressable())
        if (dynamic_cast<engine::MenuItemImage*>(item) && worldBox(item).minY() > 100 &&
            (!lowest || worldBox(item).minY() < worldBox(lowest).minY()))
            lowest = item;
    if (!lowest) return false;
    const engine::Rect box = worldBox(lowest);
    tap((box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2);
    ++taps_;
    return true;
}

// A team: for a war the one general first, then the strongest at what the
// project's rate counts (the list dragged up when the rest is below the
// window), until START wakes.
bool WholeGameSoakTest::staffTeam() {
    if (pressableWith("START")) return tapCaption("START");
    if (memberTaps_++ > 20) return false;
    bool generalTicked = false;
    std::vector<HumanListPanel*> open;
    for (HumanListPanel* panel : allShown<HumanListPanel>()) {
        const bool general = HasJob(panel->GetHuman(), "JOB_GERNERAL");
        if (panel->IsChecked()) {
            generalTicked = generalTicked || general;
            continue;
        }
        const engine::Rect box = worldBox(panel);
        if (panel->isVisible() && box.minY() >= 100 && box.maxY() <= 880 && !(general && generalTicked))
            open.push_back(panel);
    }
    if (open.empty()) {
        drag(320, 300, 320, 700);
        return true;
    }
    const ProjectRule* rule = projects::RuleFor(shown<ProjectMemberList>()->GetProjectType());
    auto worth = [&](HumanListPanel* p) {
        const bool general = HasJob(p->GetHuman(), "JOB_GERNERAL");
        return (general ? 1000000 : 0) + (rule ? p->GetHuman()->GetAttr(rule->rateAttr) : 0);
    };
    HumanListPanel* pick = *std::max_element(open.begin(), open.end(),
                                             [&](HumanListPanel* a, HumanListPanel* b) { return worth(a) < worth(b); });
    const engine::Rect box = worldBox(pick);
    tap((box.minX() + box.maxX()) / 2, (box.minY() + box.maxY()) / 2);
    ++taps_;
    return true;
}
