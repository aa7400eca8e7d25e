// The family, girlfriend and brother lists, and the counts and searches over them.
#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "model/Ancestor.h"
#include "model/Employee.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Item.h"
#include "model/Job.h"

namespace {

// Removes at most one entry and tells whether it did, so that EraseFamily and EraseGirlfriend mark
// the game as changed only when something really left the list. The order of the others is kept,
// which matters for family_, whose first entry is the head. The person is not released here.
bool eraseFirst(std::vector<Human*>& list, Human* human) {
    auto it = std::find(list.begin(), list.end(), human);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Drops the first entry of each of `gone` from `list`, the rest keeping their order.
void eraseFirstOfEach(std::vector<Human*>& list, std::unordered_set<Human*> gone, std::vector<Human*>& erased) {
    // Compacts the list in place: kept never runs ahead of the entry being read, so no unread
    // entry is overwritten.
    auto kept = list.begin();
    for (Human* h : list) {
        // The set is this call's own copy, and erasing from it is what limits the removal to the
        // first entry: a second entry of the same person no longer finds itself in the set and
        // stays.
        if (gone.erase(h)) {
            erased.push_back(h);
        } else {
            *kept++ = h;
        }
    }
    list.erase(kept, list.end());
}

template <class Test>
int countIf(const std::vector<Human*>& list, Test test) {
    // Null entries are skipped before the test runs, so the tests passed in may use the person
    // without checking.
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](Human* h) { return h && test(h); }));
}

}  // namespace

// New members go to the end, so the head stays in front; the first person added to an empty family
// becomes the head.
void GameData::AddFamily(Human* human) {
    family_.push_back(human);
    SaveChanged();
}

void GameData::AddGirlfriend(Human* human) {
    girlfriends_.push_back(human);
    SaveChanged();
}

// Nothing is retained here, and Load releases every ancestor before it empties the list.
void GameData::AddAncestor(Ancestor* ancestor) {
    ancestors_.push_back(ancestor);
    SaveChanged();
}

void GameData::EraseFamily(Human* human) {
    if (eraseFirst(family_, human)) SaveChanged();
}

void GameData::EraseGirlfriend(Human* human) {
    if (eraseFirst(girlfriends_, human)) SaveChanged();
}

// Returns the removed entries, family before girlfriends, without releasing them. Both passes
// start from the full set, so a person in both lists leaves both and appears twice in the result.
std::vector<Human*> GameData::ErasePersons(const std::vector<Human*>& persons) {
    std::vector<Human*> erased;
    const std::unordered_set<Human*> gone(persons.begin(), persons.end());
    eraseFirstOfEach(family_, gone, erased);
    eraseFirstOfEach(girlfriends_, gone, erased);
    if (!erased.empty()) SaveChanged();
    return erased;
}

// Brothers are not written to the save, so none of the three methods that change this list marks
// the game as changed.
void GameData::AddBrother(Human* human) {
    brothers_.push_back(human);
}

void GameData::EraseBrother(Human* human) {
    eraseFirst(brothers_, human);
}

void GameData::ClearBrother() {
    brothers_.clear();
}

// Changes made through this reference bypass SaveChanged, unlike those made with AddFamily and
// EraseFamily.
std::vector<Human*>& GameData::GetFamily() {
    return family_;
}

std::vector<Human*>& GameData::GetGirlfriend() {
    return girlfriends_;
}

std::vector<Human*>& GameData::GetBrother() {
    return brothers_;
}

std::vector<Item*>& GameData::GetMyItem() {
    return itemsOnSale_;
}

std::vector<Job*>& GameData::GetJobArray() {
    return jobs_;
}

std::vector<Spot*>& GameData::GetSpotArray() {
    return spots_;
}

std::vector<Employee*>& GameData::GetEmployeeArray() {
    return employees_;
}

std::vector<Employee*>& GameData::GetMyEmployee() {
    return staffOnOffer_;
}

std::vector<Ancestor*>& GameData::GetAncestor() {
    return ancestors_;
}

// The head is whoever stands first; erasing that entry makes the next member the head.
Human* GameData::GetMe() {
    return family_.empty() ? nullptr : family_.front();
}

Human* GameData::GetRandomFamily() {
    if (family_.size() < 2) return nullptr;
    // Skips the head at index 0: with four members the remainder is 0 to 2 and the index 1 to 3.
    // The size check above also keeps the divisor from being zero.
    return family_[1 + lrand48() % (family_.size() - 1)];
}

// Copies the pointers only, so the offer and the catalogue share the same items.
void GameData::RestoreItem() {
    itemsOnSale_ = items_;
    SaveChanged();
}

void GameData::RestoreEmployee() {
    staffOnOffer_ = employees_;
    SaveChanged();
}

Human* GameData::BornChild(Human* mother) {
    Human* child = new Human();
    // The parents are set before the child joins the family, because in an empty family GetMe
    // would otherwise return the child itself.
    child->BornChild(GetMe(), mother);
    AddFamily(child);
    return child;
}

bool GameData::IsTogether(Human* human) {
    // The pointer is looked up in the list before it is used, so a person outside the family gives
    // false without being touched.
    return human && std::find(family_.begin(), family_.end(), human) != family_.end() && human->IsTogether();
}

// With together false every wife counts, with true only those for whom IsTogether holds; the son,
// daughter and child counts read the flag the same way.
int GameData::GetWifeNumber(bool together) {
    return countIf(family_, [&](Human* h) {
        return h->GetType() == Human::TYPE_WIFE && (!together || h->IsTogether());
    });
}

int GameData::GetSonNumber(bool together) {
    return countIf(
        family_, [&](Human* h) { return h->GetType() == Human::TYPE_SON && (!together || h->IsTogether()); });
}

int GameData::GetDaughterNumber(bool together) {
    return countIf(family_, [&](Human* h) {
        return h->GetType() == Human::TYPE_DAUGHTER && (!together || h->IsTogether());
    });
}

int GameData::GetChildNumber(bool together) {
    return countIf(family_, [&](Human* h) { return h->IsChild() && (!together || h->IsTogether()); });
}

int GameData::GetHumanInHome() {
    return countIf(family_, [](Human* h) { return h->IsTogether(); });
}

int GameData::GetChildAdultNumber() {
    // A child of exactly 20 counts, living at home or not.
    return countIf(family_, [](Human* h) { return h->IsChild() && h->GetAge() >= 20; });
}

int GameData::GetChildInLawNumber() {
    return countIf(family_, [](Human* h) { return h->IsChild() && h->IsMarried(); });
}

int GameData::GetEmployeeCount() {
    return countIf(family_, [](Human* h) { return h->IsEmployee(); });
}

int GameData::GetLawyerCount() {
    return countIf(family_, [](Human* h) { return h->GetType() == Human::TYPE_LAWYER; });
}

int GameData::GetTutorCount() {
    return countIf(family_, [](Human* h) { return h->GetType() == Human::TYPE_TUTOR; });
}

// Employees and members living elsewhere are left out; the head is counted like the others.
int GameData::CountFamilyHabit(int habit) {
    return countIf(family_,
                   [&](Human* h) { return h->IsTogether() && !h->IsEmployee() && h->GetHabit() == habit; });
}

int GameData::GetTotalIncome() {
    // Summed in a wider type, so that many large incomes cannot overflow before the total is held
    // between -kGoldMax and kGoldMax.
    long long total = 0;
    for (Human* h : family_)
        if (h) total += static_cast<long long>(h->GetIncome()) - h->GetExpenditure();
    if (total > kGoldMax) return kGoldMax;
    if (total < -kGoldMax) return -kGoldMax;
    return static_cast<int>(total);
}

bool GameData::FindJobInFamily(std::vector<Job*> jobs) {
    for (Human* h : family_)
        if (h && std::find(jobs.begin(), jobs.end(), h->GetJob()) != jobs.end()) return true;
    return false;
}

bool GameData::FindJobInFamily(std::string id) {
    return FindJobCountInFamily(id) > 0;
}

int GameData::FindJobCountInFamily(std::string id) {
    // Resolved once, then compared by pointer. An ID the table lacks becomes the JOB_NONE job, so
    // the count is then of members holding that one.
    Job* job = FindJob(id, true);
    return countIf(family_, [&](Human* h) { return h->GetJob() == job; });
}

bool GameData::FindJobInChild(std::string id) {
    return FindJobCountInChild(id) > 0;
}

int GameData::FindJobCountInChild(std::string id) {
    Job* job = FindJob(id, true);
    return countIf(family_, [&](Human* h) { return h->IsChild() && h->GetJob() == job; });
}

// Save asks this as well as its own flag, since a person's data can change without a call to
// SaveChanged.
bool GameData::IsHumanDataChange() {
    for (const std::vector<Human*>* list : {&family_, &girlfriends_})
        for (Human* h : *list)
            if (h && h->IsDataChanged()) return true;
    return false;
}
