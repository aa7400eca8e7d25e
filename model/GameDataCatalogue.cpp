// Reading the data tables, and the look-ups that work on the catalogues.
#include <cstdlib>

#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "engine/base/Log.h"
#include "model/Employee.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Item.h"
#include "model/Job.h"
#include "model/JsonFields.h"
#include "model/Luxury.h"
#include "model/Spot.h"

namespace {

// The rows of a table; a missing or broken table (already logged) has none,
// not even the rows before the point where it broke.
Json::Value readTable(const std::string& name) {
    Json::Value table;
    if (!ParseJson(name.c_str(), table) || !table.isArray()) return Json::Value(Json::arrayValue);
    return table;
}

std::string languageFile(const char* name) {
    return GameState::getInstance()->GetLanguagePath() + name;
}

bool AgeFits(const Spot* spot, Human* human) {
    return human->GetAge() >= spot->GetConditionMin() && human->GetAge() < spot->GetConditionMax();
}

}  // namespace

void GameData::ReadNameData() {
    for (const Json::Value& row : readTable(languageFile("data/lastname.json"))) {
        if (row.isObject()) lastNames_.push_back(fields::Text(row, "LAST_NAME"));
    }
    for (const Json::Value& row : readTable(languageFile("data/name.json"))) {
        if (!row.isObject()) continue;
        femaleNames_.push_back(fields::Text(row, "FEMALE"));
        maleNames_.push_back(fields::Text(row, "MALE"));
    }
}

void GameData::ReadJobData() {
    for (const Json::Value& row : readTable("common/data/job.json"))
        if (row.isObject()) jobs_.push_back(new Job(row));
    if (!FindJob("JOB_NONE", false)) engine::log("job table has no JOB_NONE row");
}

void GameData::ReadSpotData() {
    for (const Json::Value& row : readTable("common/data/spot.json"))
        if (row.isObject()) spots_.push_back(new Spot(row, *this));
}

void GameData::ReadItemData() {
    for (const Json::Value& row : readTable("common/data/item.json"))
        if (row.isObject()) items_.push_back(new Item(row));
}

void GameData::ReadEmployeeData() {
    for (const Json::Value& row : readTable("common/data/hire.json"))
        if (row.isObject()) employees_.push_back(new Employee(row));
}

void GameData::ReadLuxuryData() {
    // Read by position: eight car levels, then eight home levels.
    const Json::Value table = readTable("common/data/luxury.json");
    for (unsigned i = 0; i < 2u * LUXURY_LEVELS && i < table.size(); ++i) {
        Luxury* level = new Luxury(table[i]);
        Luxury*& slot = i < LUXURY_LEVELS ? cars_[i] : homes_[i - LUXURY_LEVELS];
        if (slot) slot->release();
        slot = level;
    }
    if (table.size() != 2u * LUXURY_LEVELS) engine::log("luxury table has %u rows, not 16", table.size());
}

Job* GameData::FindJob(std::string id, bool fallback) {
    // Every person read from a save looks up two jobs: an index, not a walk.
    if (jobIndex_.size() != jobs_.size()) {
        jobIndex_.clear();
        for (Job* job : jobs_)
            jobIndex_.emplace(job->GetID(), job);  // the first of an ID wins, as the walk did
    }
    auto found = jobIndex_.find(id);
    if (found != jobIndex_.end()) return found->second;
    if (!fallback) return nullptr;
    if (id != "JOB_NONE") return FindJob("JOB_NONE", true);
    return Job::Fallback();
}

void GameData::GetEnableSpot(std::vector<Spot*>& array, Human* human) {
    if (!human) return;
    for (Spot* spot : spots_) {
        if (!AgeFits(spot, human)) continue;
        std::vector<Job*> conditions = spot->GetConditionJob();
        if (!conditions.empty() && !FindJobInFamily(conditions)) continue;
        array.push_back(spot);
    }
}

std::vector<Spot*> GameData::GetSpotsOpenToFamily() {
    std::vector<Spot*> open;
    for (Spot* spot : spots_) {
        std::vector<Job*> conditions = spot->GetConditionJob();
        if (conditions.empty() || FindJobInFamily(conditions)) open.push_back(spot);
    }
    return open;
}

Human* GameData::RandomGirlFrined(Human* child) {
    return RandomGirlFrined(child, GetSpotsOpenToFamily());
}

Human* GameData::RandomGirlFrined(Human* child, const std::vector<Spot*>& openToFamily) {
    const Human::TYPE type =
        child && child->GetType() == Human::TYPE_DAUGHTER ? Human::TYPE_SON : Human::TYPE_DAUGHTER;
    std::vector<Spot*> open;
    if (child) {
        for (Spot* spot : openToFamily)
            if (AgeFits(spot, child)) open.push_back(spot);
    }
    // The tables keep a place open to every adult; should they not, any place
    // still gives a spouse rather than none.
    if (open.empty()) open = spots_;
    if (open.empty()) {
        engine::log("no place to find a spouse");
        return nullptr;
    }
    return new Human(open[lrand48() % open.size()], type);
}

std::string GameData::PickName(const std::vector<std::string>& names) {
    if (names.empty()) return std::string();
    return names[lrand48() % names.size()];
}

std::string GameData::RandomLastName() {
    return PickName(lastNames_);
}

std::string GameData::RandomMaleName() {
    return PickName(maleNames_);
}

std::string GameData::RandomFemaleName() {
    return PickName(femaleNames_);
}

int GameData::GetMaleIDMax() {
    return maleFaceCount_;
}

int GameData::GetFemaleIDMax() {
    return femaleFaceCount_;
}
