#pragma once
// The succession screen: the sons who may take over the family (adult, living
// at home). Tapping one fills the rival list with his adult brothers and opens
// the check screen; BACK returns to the court.
#include "ui/Base.h"
#include "ui/Command.h"

namespace engine {
class Scene;
}

class Human;
class HumanListLayer;

class Succeed : public Base, public Receiver {
public:
    // A son must be older than this to take over or to contest the succession.
    static constexpr int kAdultAge = 19;
    // At most this many brothers contest the succession.
    static constexpr int kRivalMax = 3;

    static engine::Scene* scene();
    static Succeed* create();

    // A son living at home, older than kAdultAge.
    static bool IsCandidate(const Human* human);
    // Where the list was scrolled when the last succession screen closed.
    static float SavedListPosition();

    void SelectItem(void* object) override;

protected:
    Succeed() = default;
    ~Succeed() override;
    bool setUp();

private:
    HumanListLayer* list_ = nullptr;  // a child of the screen
};
