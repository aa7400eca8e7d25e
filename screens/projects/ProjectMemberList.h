#pragma once
// Choosing the team of a project: the children with the project's job, ticked
// up to the team size. The success rate follows every tick; START pays, uses
// up the year's project and runs it once the team is complete.
#include <string>

#include "screens/projects/ProjectRules.h"
#include "ui/Base.h"
#include "ui/Command.h"

namespace engine {
class Label;
class Scene;
}  // namespace engine

class HumanListLayer;

class ProjectMemberList : public Base, public Receiver, public ProjectKinds {
public:
    static constexpr int kStartSlot = 4;

    static engine::Scene* scene(PROJECT_TYPE type);
    static ProjectMemberList* create(PROJECT_TYPE type);

    // A panel was ticked or unticked.
    void SelectItem(void* object) override;
    void doNotification(const std::string& object) override;

    void ConditionIdol();
    void ConditionGod();
    void ConditionWar();
    void ConditionSansam();
    void ConditionRocket();
    void InitIdol();
    void InitGod();
    void InitWar();
    void InitSansam();
    void InitRocket();
    void RefreshRate();

    PROJECT_TYPE GetProjectType() const { return type_; }
    int GetRate() const { return rate_; }
    HumanListLayer* GetMemberList() const { return members_; }

protected:
    ProjectMemberList() = default;
    bool setUp(PROJECT_TYPE type);

private:
    // Each type's team: how its candidates are listed and how a team is checked.
    struct Team {
        PROJECT_TYPE type;
        void (ProjectMemberList::*init)();
        void (ProjectMemberList::*condition)();
    };
    static const Team* TeamFor(PROJECT_TYPE type);
    void InitMembers();
    void CheckTeam();
    void Start();

    PROJECT_TYPE type_ = PT_IDOL;
    engine::Label* rateLabel_ = nullptr;  // child
    int rate_ = 0;
    HumanListLayer* members_ = nullptr;  // child
    bool started_ = false;
};
