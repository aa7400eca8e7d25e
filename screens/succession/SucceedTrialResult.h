#pragma once
// How a rival brother's trial ended. Whatever the verdict he leaves the
// family: he goes from the brother list to the dismissed persons. NEXT leads
// to the next rival or, after the last, to the main screen.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class SucceedTrialResult : public Base {
public:
    static engine::Scene* scene(Human* brother, std::string text);
    static SucceedTrialResult* create(Human* brother, std::string text);

    void doNotification(const std::string& object) override;

protected:
    SucceedTrialResult() = default;
    bool setUp(Human* brother, const std::string& text);

private:
    Human* brother_ = nullptr;  // held by the dismissed persons
};
