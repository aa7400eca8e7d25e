#pragma once
// How a court case is weighed. The head and the defendant are each scored on
// seven conditions (the kind of case decides what an advantage or a habit is
// worth); the two totals give the head's chance to win and the money he pays
// when he loses. Nothing here changes the game: the court screens show the
// result and the verdict screen applies it, for every kind of case alike.
#include <string>
#include <vector>

class GameData;
class Human;

class TrialRules {
public:
    enum TRIAL_TYPE : int {
        TRIAL_TYPE_DIVORCE = 0,
        TRIAL_TYPE_DISOWN = 1,
        TRIAL_TYPE_FIRE = 2,
        TRIAL_TYPE_SUCCEED = 3,
    };
    // The head is scored on all seven; a defendant has no lawyers or office,
    // so only the first five are shown for her.
    enum { CONDITION_COUNT = 7, DEFENDANT_CONDITION_COUNT = 5 };
    static constexpr int kPointsPerLawyer = 5;
    static constexpr int kPointsPerPresidency = 20;
    static constexpr int kStakeMinimum = 1000;
    static constexpr int kStakePercentMax = 50;

    struct Condition {
        std::string title;  // localised
        std::string detail;
        int points = 0;
    };

    // What the two totals decide. The totals are the raw sums; the rate and
    // stake come from them after lifting both above zero.
    struct Outcome {
        int headTotal = 0;
        int defendantTotal = 0;
        int winRate = 0;  // percent
        int stake = 0;    // gold
    };

    static bool IsKnownType(int kind) { return kind >= TRIAL_TYPE_DIVORCE && kind <= TRIAL_TYPE_SUCCEED; }

    // Points of an advantage or a habit in a case; 0 for values outside the
    // tables and for habits in a dismissal, which weighs none.
    static int AdvantagePoints(int kind, int advantage);
    static int HabitPoints(int kind, int habit);

    static Condition IntelligenceCondition(Human* person);
    static Condition ConversationCondition(Human* person);
    static Condition JobCondition(Human* person);
    static Condition AdvantageCondition(Human* person, int kind);
    static Condition HabitCondition(Human* person, int kind);
    // Only the head of `game` has lawyers and an office to count.
    static Condition LawyerCondition(GameData* game, Human* person);
    static Condition PositionCondition(GameData* game, Human* person);

    // The seven conditions in the order they are shown.
    static std::vector<Condition> Conditions(GameData* game, Human* person, int kind);
    static int Total(const std::vector<Condition>& conditions);

    // Rate and stake for two totals and the head's gold.
    static Outcome Weigh(int headTotal, int defendantTotal, int gold);
    // The head of `game` against the defendant, with the gold he has now.
    static Outcome Weigh(GameData* game, Human* defendant, int kind);

    // A verdict from a draw of 0..100: won when the rate reaches it.
    static bool IsWon(int winRate, long draw) { return winRate >= draw; }
};
