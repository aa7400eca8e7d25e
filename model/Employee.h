/*
 * Holds the values of one kind of staff, set by the constructor from a JSON row and afterwards
 * only read; the text getters return copies.
 */
#pragma once
// A kind of staff that can be hired: maid, tutor or lawyer.
#include <json/json.h>

#include <string>

#include "engine/base/Ref.h"

class Employee : public engine::Ref {
public:
    explicit Employee(const Json::Value& row);

    std::string GetID() const { return id_; }
    std::string GetName() const { return name_; }
    std::string GetImageFilename() const { return imageFilename_; }
    int GetCost() const { return cost_; }
    int GetPay() const { return pay_; }
    std::string GetInfo() const { return info_; }

protected:
    // Protected, so that an employee goes through release() and not a direct delete.
    ~Employee() override = default;

private:
    std::string id_;
    std::string name_;
    std::string imageFilename_;
    int cost_ = 0;
    int pay_ = 0;
    std::string info_;
};
