// Life cycle of the running game: creation, a new game, succession, clean-up.
#include "model/GameData.h"

#include <algorithm>
#include <functional>

#include "model/Ancestor.h"
#include "model/Employee.h"
#include "model/Human.h"
#include "model/Item.h"
#include "model/Job.h"
#include "model/Luxury.h"
#include "model/Spot.h"

namespace {

const int kFaceCount = 4;
const int kNewGameGold = 1000;
const int kHeirLife = 100;

template <class T>
void releaseAll(std::vector<T*>& list) {
    for (T* object : list)
        if (object) object->release();
    list.clear();
}

bool contains(const std::vector<Human*>& list, const Human* human) {
    return std::find(list.begin(), list.end(), human) != list.end();
}

}  // namespace

GameData::GameData() = default;

GameData::~GameData() {
    ClearData();
    releaseAll(ancestors_);
    releaseAll(spots_);
    for (Job* job : jobs_) delete job;
    jobs_.clear();
    releaseAll(items_);
    releaseAll(employees_);
    for (Luxury*& level : homes_) {
        if (level) level->release();
        level = nullptr;
    }
    for (Luxury*& level : cars_) {
        if (level) level->release();
        level = nullptr;
    }
    releaseAll(dismissed_);
}

void GameData::Init() {
    ReadNameData();
    ReadJobData();
    ReadSpotData();
    ReadItemData();
    ReadEmployeeData();
    ReadLuxuryData();
    maleFaceCount_ = kFaceCount;
    femaleFaceCount_ = kFaceCount;
}

void GameData::ClearData() {
    // A person can sit in the brother list and the family list at once (while
    // a succession is being chosen); each person is released exactly once.
    // Sorted to find the doubles: searching the list built so far would cost
    // a big dynasty half a million comparisons on every load.
    std::vector<Human*> everyone;
    everyone.reserve(family_.size() + girlfriends_.size() + brothers_.size());
    for (std::vector<Human*>* list : {&family_, &girlfriends_, &brothers_}) {
        for (Human* human : *list)
            if (human) everyone.push_back(human);
        list->clear();
    }
    std::sort(everyone.begin(), everyone.end(), std::less<Human*>());
    everyone.erase(std::unique(everyone.begin(), everyone.end()), everyone.end());
    releaseAll(everyone);
    itemsOnSale_.clear();
    staffOnOffer_.clear();
}

void GameData::NewGame() {
    gold_ = kNewGameGold;
    artCount_ = 0;
    RecoverPlayerHealth();
    RecoverPlayerAP();
    RestoreItem();
    RestoreEmployee();
    spermPower_ = spermSpeed_ = spermShield_ = 1;
    homeLevel_ = 0;
    carLevel_ = 0;
    std::fill(std::begin(tutorial_), std::end(tutorial_), false);
    std::fill(std::begin(achievement_), std::end(achievement_), 0);
    projectDone_ = false;
    clear_ = 0;
    generation_ = 0;
    years_ = 0;
    fan_ = 0;
    chronicle_.Clear();
    storyEnd_ = Chronicle::END_NONE;
    SaveChanged();
}

void GameData::Succeed(Human* heir) {
    if (!heir) return;
    Human* old = GetMe();
    Remember(Chronicle::HANDOVER, Chronicle::NameOf(old), Chronicle::NameOf(heir));
    chronicle_.SetEnd(generation_, Chronicle::END_HANDOVER);
    Human* head = new Human();
    head->Copy(heir);
    head->SetLife(kHeirLife);
    head->SetType(Human::TYPE_HEAD);
    if (!head->GetJob() || !head->GetJob()->IsSucceed()) head->SetJob(FindJob("JOB_NONE", true));

    releaseAll(girlfriends_);
    // Screens of this frame may still show the old family: the persons go at
    // the end of the frame. Brothers stay alive for their trials.
    for (Human* member : family_)
        if (member && !contains(brothers_, member)) member->autorelease();
    family_.clear();
    itemsOnSale_.clear();
    staffOnOffer_.clear();

    AddFamily(head);
    RecoverPlayerHealth();
    RecoverPlayerAP();
    RestoreItem();
    spermPower_ = spermSpeed_ = spermShield_ = 1;
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i)
        if (i != 3) achievement_[i] = 0;  // the ginseng level is the family's for good
    clear_ = 0;
    projectDone_ = false;
    fan_ = 0;
    IncreaseGeneration();
    CurrentGeneration();
}

void GameData::AddDismissed(Human* human) {
    if (human) dismissed_.push_back(human);
}
