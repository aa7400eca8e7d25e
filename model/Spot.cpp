/*
 * Fills a place from one table row and draws random figures from the ranges stored there. Both
 * constructors go through Read and differ only in which game supplies the job catalogue. MeetHuman
 * builds a woman from the place itself.
 */
#include "model/Spot.h"

#include <cstdlib>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"
#include "model/JsonFields.h"

Spot::Spot(const Json::Value& row, GameData& game) {
    Read(row, &game);
}

Spot::Spot(const Json::Value& row) {
    Read(row, GameState::getGame());
}

void Spot::Read(const Json::Value& row, GameData* game) {
    name_ = fields::LocalText(row, "NAME");
    imageFilename_ = fields::Text(row, "IMAGE");
    cost_ = fields::Int(row, "COST");
    energy_ = fields::Int(row, "ENERGY");
    conditionMin_ = fields::Int(row, "CONDITION_MIN");
    conditionMax_ = fields::Int(row, "CONDITION_MAX");
    ageMin_ = fields::Int(row, "AGE_MIN");
    ageMax_ = fields::Int(row, "AGE_MAX");
    expenditureMin_ = fields::Int(row, "EXPENDITURE_MIN");
    expenditureMax_ = fields::Int(row, "EXPENDITURE_MAX");
    difficultMin_ = fields::Int(row, "DIFFICULT_MIN");
    difficultMax_ = fields::Int(row, "DIFFICULT_MAX");
    marryConditionMin_ = fields::Int(row, "MARRY_CONDITION_MIN");
    marryConditionMax_ = fields::Int(row, "MARRY_CONDITION_MAX");

    // An unknown job of a woman becomes "JOB_NONE"; an unknown condition job
    // is simply not a condition.
    for (const std::string& id : SplitString(fields::Text(row, "JOB"))) {
        // Without a game each ID becomes Job::Fallback(), so jobs_ still gets one entry per ID.
        jobs_.push_back(game ? game->FindJob(id, true) : Job::Fallback());
    }
    for (const std::string& id : SplitString(fields::Text(row, "CONDITION_JOB"))) {
        Job* job = game ? game->FindJob(id, false) : nullptr;
        if (job) conditionJobs_.push_back(job);
    }
}

int Spot::GetRandomValue(int min, int max) {
    // Returning here keeps the span at 1 or more, so the modulo below never divides by zero. For
    // 18..20 the span is 3 and the draw adds 0, 1 or 2.
    if (max < min) return min;
    long span = static_cast<long>(max) - min + 1;
    return static_cast<int>(min + lrand48() % span);
}

int Spot::GetRandomAge() const {
    return GetRandomValue(ageMin_, ageMax_);
}

int Spot::GetRandomExpenditure() const {
    // Integer division drops the last two digits: a draw of 1250 becomes 1200.
    return GetRandomValue(expenditureMin_, expenditureMax_) / 100 * 100;
}

int Spot::GetRandomDifficult() const {
    return GetRandomValue(difficultMin_, difficultMax_);
}

int Spot::GetRandomMarryCondition() const {
    return GetRandomValue(marryConditionMin_, marryConditionMax_) / 100 * 100;
}

Human* Spot::MeetHuman() {
    Human* woman = new Human(this, Human::TYPE_WIFE);
    // Her age is known only once she is constructed, so the life adjustment has to follow.
    woman->AddLife(-woman->GetAge());
    return woman;
}
