#pragma once
// The proposal: the head and the woman side by side, nine comparisons that
// each add to (or take from) the chance she says yes, and the buttons to
// propose (1 AP), break up or go back. Staff of the household are asked
// without conditions and always say yes.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/Base.h"

namespace engine {
class Scene;
}

class GameData;
class Human;

class Propose : public Base {
public:
    // One line of the comparison.
    struct Condition {
        std::string title;
        std::string detail;
        int rate;  // percent points added to the proposal rate
    };
    static constexpr int kEmployeeRate = 100;

    static engine::Scene* scene(Human* woman);
    static Propose* create(Human* woman);

    // "BackToFriendList", "Delete" (asks first), "Propose".
    void doNotification(const std::string& object) override;
    // The device back key goes back to the list, as BACK does.
    void keyBackClicked() override;

    Condition AgeCondition();
    Condition IncomeCondition();
    Condition WifeCondition();
    Condition AdvantageCondition();
    Condition HabitCondition();
    Condition HobbyCondition();
    Condition CountCondition();
    Condition CarCondition();
    Condition HomeCondition();
    // Draws condition `index` (0 first) as one line at (x, y).
    void PrintCondition(int x, int y, const Condition& condition);

    int GetRate() const { return rate_; }
    const std::vector<Condition>& GetConditions() const { return conditions_; }
    Human* GetWoman() const { return woman_.get(); }

    // She may still be asked: a girlfriend in the list, or staff in the family.
    static bool IsCandidate(GameData* game, Human* woman);

protected:
    Propose() = default;
    bool setUp(Human* woman);

private:
    void AddApMark();
    void BuildConditions();
    void AskBreakUp();
    void Delete();
    void StartProposal();

    engine::RefPtr<Human> woman_;  // kept alive while shown, even once broken up with
    int rate_ = 0;                 // may lie below 0 or above 100
    std::vector<Condition> conditions_;
};
