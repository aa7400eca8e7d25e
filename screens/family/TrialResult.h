#pragma once
// After the verdict: the defendant's card and what became of her. Opening
// the screen takes her out of the family; OK returns to the main screen.
#include <string>

#include "engine/base/Ref.h"
#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class TrialResult : public Base {
public:
    static constexpr int kTextWidth = 600;

    static engine::Scene* scene(Human* defendant, std::string text);
    static TrialResult* create(Human* defendant, const std::string& text);

    // Takes the defendant out of the family and hands her to the game's
    // dismissed persons. Only a member other than the head can be sent
    // away, and only once; anything else is logged and changes nothing.
    static bool SendAway(Human* defendant);

protected:
    TrialResult() = default;
    bool setUp(Human* defendant, const std::string& text);

private:
    engine::RefPtr<Human> defendant_;  // the card shows her after she has left
};
