#pragma once
// A place where the head meets women (and where children find spouses).
#include <json/json.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class GameData;
class Human;
class Job;

class Spot : public engine::Ref {
public:
    // Job identifiers are resolved in `game`'s job catalogue, which must be
    // complete before places are read.
    Spot(const Json::Value& row, GameData& game);
    // The same against the running game.
    explicit Spot(const Json::Value& row);

    std::string GetName() const { return name_; }
    std::string GetImageFilename() const { return imageFilename_; }
    int GetCost() const { return cost_; }
    int GetEnergy() const { return energy_; }
    int GetConditionMin() const { return conditionMin_; }
    int GetConditionMax() const { return conditionMax_; }
    std::vector<Job*>& GetJobArray() { return jobs_; }
    std::vector<Job*> GetConditionJob() const { return conditionJobs_; }

    // Uniform over min..max inclusive; a reversed range gives min.
    static int GetRandomValue(int min, int max);
    int GetRandomAge() const;
    int GetRandomExpenditure() const;
    int GetRandomDifficult() const;
    int GetRandomMarryCondition() const;

    // A new woman met here; the caller owns her.
    Human* MeetHuman();

protected:
    ~Spot() override = default;

private:
    void Read(const Json::Value& row, GameData* game);

    std::string name_;
    std::string imageFilename_;
    int cost_ = 0;
    int energy_ = 0;
    int conditionMin_ = 0;
    int conditionMax_ = 0;
    int ageMin_ = 0;
    int ageMax_ = 0;
    int expenditureMin_ = 0;
    int expenditureMax_ = 0;
    int difficultMin_ = 0;
    int difficultMax_ = 0;
    int marryConditionMin_ = 0;
    int marryConditionMax_ = 0;
    std::vector<Job*> jobs_;
    std::vector<Job*> conditionJobs_;
};
