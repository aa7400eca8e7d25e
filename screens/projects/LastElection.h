#pragma once
// The vote for the world's highest office, open once five elections have been
// won: the head's supporters against a fixed opposition. NEXT goes home after
// a loss (it may be tried again) or to the ending after a win.
#include <string>

#include "ui/Base.h"

namespace engine {
class Scene;
}

class LastElection : public Base {
public:
    static constexpr int kOpposition = 150;
    static constexpr int kNextSlot = 4;

    static engine::Scene* scene();
    static LastElection* create();

    void doNotification(const std::string& object) override;
    bool IsWon() const { return won_; }

protected:
    LastElection() = default;
    bool setUp();

private:
    bool won_ = false;
    bool left_ = false;
};
