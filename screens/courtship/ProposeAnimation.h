#pragma once
// One proposal, staged in two beats: a second after the screen opens she
// answers (or seems to), a second later the verdict. A yes leads to the
// wedding two seconds on; a no raises her plea count and the rate by 10 and
// offers RETRY (1 AP) or GIVE UP.
#include <string>

#include "engine/base/Ref.h"
#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class ProposeAnimation : public Base {
public:
    enum Tag { TAG_WOMAN = 100, TAG_MAN = 101, TAG_RATE = 102 };
    static constexpr float kAnswerDelay = 1.0f;
    static constexpr float kVerdictDelay = 1.0f;
    static constexpr float kWeddingDelay = 2.0f;
    static constexpr int kRetryRaise = 10;

    // Draws the outcome for the rate; null without a woman.
    static engine::Scene* scene(int rate, Human* woman);
    static ProposeAnimation* create(int rate, Human* woman);

    // The draws of one proposal: for a rate above 0 first the fake-acceptance
    // flag (one in five), then the answer (yes when rate >= 0..100); a rate
    // of 0 or below draws nothing and is always a no.
    static bool DrawOutcome(int rate, bool* fakeAcceptance);

    void MiddleAnimation();
    void ResultAnimation();
    // After a yes: the wedding and its announcement.
    void NextScene();
    void RefreshRate();
    // "Retry", "GiveUp".
    void doNotification(const std::string& object) override;

    bool IsSuccess() const { return success_; }
    bool IsFakeAcceptance() const { return fake_; }
    int GetRate() const { return rate_; }

protected:
    ProposeAnimation() = default;
    bool setUp(int rate, Human* woman);

private:
    void ShowFailure();
    void Marry();

    bool success_ = false;
    int rate_ = 0;
    engine::RefPtr<Human> woman_;  // kept alive while the proposal runs
    bool fake_ = false;
    bool answered_ = false;  // the verdict is in: RETRY and GIVE UP may act
};
