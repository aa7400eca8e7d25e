#pragma once
// Renaming a family member: the first name can be edited, the last name is
// shown but locked. Back stores the names and returns to the person's page.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class NameChange : public Base {
public:
    enum Tag { TAG_FIRST_NAME = 100, TAG_LAST_NAME = 101 };

    static engine::Scene* scene(Human* person);
    static NameChange* create(Human* person);

    void doNotification(const std::string& object) override;

protected:
    NameChange() = default;
    bool setUp(Human* person);

private:
    Human* person_ = nullptr;  // owned by the family list
};
