#pragma once
// The verdict: the courtroom, then the gavel and "won" or "lost" after two
// seconds (a loss charges the stake at that moment), then the result screen
// after two more. A succession case hands its result to the succession's
// own result screen instead.
#include <string>

#include "engine/base/Ref.h"
#include "model/TrialRules.h"
#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class TrialAnimation : public Base {
public:
    using TRIAL_TYPE = TrialRules::TRIAL_TYPE;
    static constexpr TRIAL_TYPE TRIAL_TYPE_DIVORCE = TrialRules::TRIAL_TYPE_DIVORCE;
    static constexpr TRIAL_TYPE TRIAL_TYPE_DISOWN = TrialRules::TRIAL_TYPE_DISOWN;
    static constexpr TRIAL_TYPE TRIAL_TYPE_FIRE = TrialRules::TRIAL_TYPE_FIRE;
    static constexpr TRIAL_TYPE TRIAL_TYPE_SUCCEED = TrialRules::TRIAL_TYPE_SUCCEED;

    static constexpr float kStageSeconds = 2.0f;
    enum Tag { TAG_GAVEL = 3600, TAG_VERDICT = 3601 };

    static engine::Scene* scene(TRIAL_TYPE kind, int winRate, int money, Human* defendant);
    static TrialAnimation* create(TRIAL_TYPE kind, int winRate, int money, Human* defendant);

    void ResultAnimation();
    // The verdict goes into the family's chronicle.
    void Remember();
    void NextScene();

    bool IsWon() const { return won_; }
    const std::string& GetResultText() const { return resultText_; }

protected:
    TrialAnimation() = default;
    bool setUp(TRIAL_TYPE kind, int winRate, int money, Human* defendant);

private:
    bool won_ = false;
    int winRate_ = 0;
    int money_ = 0;
    engine::RefPtr<Human> defendant_;  // kept alive until the result is shown
    TRIAL_TYPE kind_ = TRIAL_TYPE_DIVORCE;
    std::string resultText_;
    bool shown_ = false;  // the verdict is drawn (and charged) once
};
