#pragma once
// The project being carried out: a short stage for each project type, about
// four seconds without input. The outcome is drawn when the stage is built;
// two seconds on it is stamped, two more and the family gets its reward (a
// result screen, the idol's announcement or the space ending) or, after a
// failure, the game returns home.
#include <vector>

#include "screens/projects/ProjectRules.h"
#include "ui/Base.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class Human;

class ProjectAnimation : public Base, public ProjectKinds {
public:
    static constexpr float kStampDelay = 2.0f;  // from creation to the stamp
    static constexpr float kLeaveDelay = 2.0f;  // from the stamp to the next screen
    static constexpr float kCrashDelay = 1.5f;
    static constexpr int kFigureCount = 10;
    static constexpr int kStampTag = 50;
    static constexpr int kFansFromFaith = 5;
    static constexpr float kRocketScale = 2.5f;

    static engine::Scene* scene(PROJECT_TYPE type, int rate, std::vector<Human*> members);
    static ProjectAnimation* create(PROJECT_TYPE type, int rate, std::vector<Human*> members);

    void InitIdol();
    void InitGod();
    void InitWar();
    void InitSansam();
    void InitRocket();
    void ResultAnimation();
    void ResultIdol();
    void ResultGod();
    void ResultWar();
    void ResultSansam();
    void ResultRocket();
    void Crash();
    void NextScene();

    bool IsSuccess() const { return success_; }
    // The members who take part (those still in the family when it began).
    const std::vector<Human*>& GetMembers() const { return members_; }
    engine::Sprite* GetFigure(int i) const { return i >= 0 && i < kFigureCount ? figures_[i] : nullptr; }

protected:
    ProjectAnimation() = default;
    virtual bool setUp(PROJECT_TYPE type, int rate, std::vector<Human*> members);

private:
    // Each type's staging: how its stage is built, how its outcome shows, and
    // what a success does to the family and where it leads.
    struct Staging {
        PROJECT_TYPE type;
        void (ProjectAnimation::*init)();
        void (ProjectAnimation::*result)();
        void (ProjectAnimation::*outcome)();
    };
    void OutcomeIdol();
    void OutcomeGod();
    void OutcomeWar();
    void OutcomeSansam();
    void OutcomeRocket();
    static const Staging* StagingFor(PROJECT_TYPE type);
    engine::Sprite* Put(const char* file, int x, int y, int zOrder = 0);
    void PutCrowd(const char* key);
    void GoHome();
    // True when the screen can be built; otherwise goes home.
    bool CanShow(int scene);
    // The member at `i` if he or she is still in the family.
    Human* MemberStillHere(std::size_t i) const;

    bool success_ = false;
    int rate_ = 0;
    std::vector<Human*> members_;  // owned by the family list
    PROJECT_TYPE type_ = PT_IDOL;
    engine::Sprite* firstProp_ = nullptr;  // children
    engine::Sprite* secondProp_ = nullptr;
    engine::Sprite* crowd_ = nullptr;
    engine::Sprite* figures_[kFigureCount] = {};
    bool left_ = false;
};
