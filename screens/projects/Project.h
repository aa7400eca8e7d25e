#pragma once
// The family projects on offer this year: six rows with their price and what
// the family needs for them. A row the family cannot afford or staff is
// drawn dimmed and does nothing; the final election leads to the vote.
#include "screens/projects/ProjectRules.h"
#include "ui/Base.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine

class Project : public Base {
public:
    // Rows from the top: y = H - kFirstRowDrop - kRowStep * row.
    static constexpr int kFirstRowDrop = 150;
    static constexpr int kRowStep = 100;
    static constexpr int kRowCount = 6;

    static engine::Scene* scene();
    static Project* create();

    void MenuIdol(engine::Ref* sender);
    void MenuGod(engine::Ref* sender);
    void MenuWar(engine::Ref* sender);
    void MenuSansam(engine::Ref* sender);
    void MenuRocket(engine::Ref* sender);
    void MenuElection(engine::Ref* sender);

protected:
    Project() = default;
    bool setUp();

private:
    struct Row;
    bool AddRow(engine::Node* menu, const Row& row, int index);
    void OpenTeam(ProjectKinds::PROJECT_TYPE type);
};
