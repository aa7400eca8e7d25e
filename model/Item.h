#pragma once
// A merchant item and its effect program.
#include <json/json.h>

#include <string>

#include "engine/base/Ref.h"

class Item : public engine::Ref {
public:
    explicit Item(const Json::Value& row);

    std::string GetID() const { return id_; }
    std::string GetName() const { return name_; }
    std::string GetImageFilename() const { return imageFilename_; }
    int GetCost() const { return cost_; }
    void SetCost(int cost) { cost_ = cost; }
    std::string GetInfo() const { return info_; }
    std::string GetEffectText() const { return effect_; }

    // Applies the effect to the running game's head: space-separated tokens,
    // "DRUG", "HEALTH_MAX v", "AP v", "INCOME v", "EXPENDITURE v"; others are
    // ignored.
    void Effect();

protected:
    ~Item() override = default;

private:
    std::string id_;
    std::string name_;
    std::string effect_;
    std::string imageFilename_;
    int cost_ = 0;
    std::string info_;
};
