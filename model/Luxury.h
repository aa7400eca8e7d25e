/*
 * Keeps the texts and numbers of one JSON row, set at construction and handed out by getters.
 */
#pragma once
// One level of the car or home table.
#include <json/json.h>

#include <string>

#include "engine/base/Ref.h"

class Luxury : public engine::Ref {
public:
    explicit Luxury(const Json::Value& row);

    std::string GetName() const { return name_; }
    std::string GetImageFilename() const { return imageFilename_; }
    int GetCost() const { return cost_; }
    int GetHappy() const { return happy_; }
    int GetCharm() const { return charm_; }

protected:
    // Protected, so outside code can neither delete one directly nor put one on the stack.
    ~Luxury() override = default;

private:
    std::string name_;
    std::string imageFilename_;
    int cost_ = 0;
    int happy_ = 0;
    int charm_ = 0;
};
