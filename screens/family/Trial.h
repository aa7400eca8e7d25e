#pragma once
// The comparison before a verdict: the head's card and the defendant's side
// by side, their conditions line by line, both totals, the chance to win and
// what a loss would cost. NEXT goes to the verdict; BACK returns to the list
// the defendant came from (a succession case cannot be left).
#include <string>

#include "engine/base/Ref.h"
#include "model/TrialRules.h"
#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class Trial : public Base {
public:
    using Condition = TrialRules::Condition;
    static constexpr int kLineX = 20;
    static constexpr int kDefendantLineX = 340;
    static constexpr int kFirstLineY = 400;
    static constexpr int kLineStep = 28;
    static constexpr int kLineWidth = 280;

    static engine::Scene* scene(Human* defendant, int kind);
    static Trial* create(Human* defendant, int kind);

    // One condition line, coloured by the sign of its points.
    void PrintCondition(int x, int y, Condition condition);
    void doNotification(const std::string& object) override;

    int GetWinRate() const { return winRate_; }
    int GetMoney() const { return money_; }

protected:
    Trial() = default;
    bool setUp(Human* defendant, int kind);

private:
    bool AddTotals(const TrialRules::Outcome& outcome);

    engine::RefPtr<Human> defendant_;  // kept alive while the case is open
    TrialRules::TRIAL_TYPE kind_ = TrialRules::TRIAL_TYPE_DIVORCE;
    int winRate_ = 0;
    int money_ = 0;
};
