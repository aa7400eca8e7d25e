/*
 * Lets the player tick a team for one project and starts the run. setUp builds the list from the
 * candidates in the project rules; a tick arrives through SelectItem and ends in CheckTeam, which
 * updates both the START button and the shown rate. Pressing START comes in through doNotification
 * and leads to Start, which checks everything again before it pays. After that, started_ keeps
 * both paths from opening START a second time.
 */
#include "screens/projects/ProjectMemberList.h"

#include <cstdio>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "model/GameData.h"
#include "screens/SceneRoutes.h"
#include "screens/projects/ProjectOrder.h"
#include "ui/CreateScreen.h"
#include "ui/HumanListLayer.h"
#include "ui/NodeHelpers.h"
#include "ui/Refusal.h"
#include "ui/SceneManager.h"

engine::Scene* ProjectMemberList::scene(PROJECT_TYPE type) {
    return WrapInScene(create(type));
}

ProjectMemberList* ProjectMemberList::create(PROJECT_TYPE type) {
    return CreateScreen(new ProjectMemberList(), &ProjectMemberList::setUp, type);
}

bool ProjectMemberList::setUp(PROJECT_TYPE type) {
    // An unknown type has no candidates and no price: there is nothing to show.
    if (!projects::RuleFor(type) || !GameState::getGame()) return false;
    type_ = type;
    if (!Base::init(true)) return false;
    GameState* state = GameState::getInstance();
    SetMenuButton(COMMON_BACK);
    SetMenuButton(kStartSlot, state->GetSystemString("START"), "START");
    // With nobody ticked no team can be complete, so START begins disabled; CheckTeam enables it.
    EnableMenuButton(kStartSlot, false);
    // Until the team is complete START says what the project asks for; once
    // this year's project has run, that it has.
    RefuseMenuButton(kStartSlot, [this] {
        // The state is read when the handler runs, not when it is set, so the answer fits the
        // current moment. The text keys count from 1: type 3 asks for PROJECT_REQUEST_4.
        GameData* game = GameState::getGame();
        if (started_ || (game && game->IsProjectDone())) return refusal::Text("NOTICE_PROJECT_DONE");
        return refusal::Text("PROJECT_REQUEST_" + std::to_string(type_ + 1));
    });

    if (const Team* team = TeamFor(type_)) (this->*team->init)();
    // The init handler has to leave a list behind, because CheckTeam and Start use members_
    // without a null check. The same holds for rateLabel_ below, which RefreshRate uses unchecked.
    if (!members_) return false;

    const engine::Size win = engine::Director::instance().winSize();
    rateLabel_ = CreateLabel(
        this,
        LabelDef("").At(static_cast<int>(win.width) / 2, 50).FontSize(50).Color(engine::Color3B(0, 0, 0)));
    if (!rateLabel_) return false;
    // Nothing is ticked yet, so this first call shows 0%.
    RefreshRate();
    return true;
}

void ProjectMemberList::InitIdol() {
    InitMembers();
}

void ProjectMemberList::InitGod() {
    InitMembers();
}

void ProjectMemberList::InitWar() {
    InitMembers();
}

void ProjectMemberList::InitSansam() {
    InitMembers();
}

void ProjectMemberList::InitRocket() {
    InitMembers();
}

void ProjectMemberList::InitMembers() {
    // The rule is not checked for null here because setUp has already turned away types without
    // one.
    const ProjectRule* rule = projects::RuleFor(type_);
    members_ = HumanListLayer::create(projects::Candidates(type_, *GameState::getGame()), rule->listType);
    if (!members_) return;
    members_->setPosition(0, 100);
    members_->SetTouchType(BaseListLayer::TOUCH_CHECK);
    // The tick limit is the same number TeamReady demands, so a full list is also a team of the
    // right size.
    members_->SetCheckMax(rule->groupSize);
    members_->SetSelectItemCommand(new SelectItemCommand(this));
    const int size = rule->groupSize;
    // The size is captured by value, so the handler does not depend on locals that are gone when
    // it is called.
    members_->SetRefusalHandler([this, size](void*) {
        std::string full = refusal::Text("NOTICE_TEAM_FULL");
        ReplaceString(full, "%1", std::to_string(size));
        refusal::Tell(this, full);
    });
    addChild(members_);
}

// The five types share the same handlers in effect, all ending in InitMembers and CheckTeam. A
// type that needs its own list or check can change its handler without touching the others.
const ProjectMemberList::Team* ProjectMemberList::TeamFor(PROJECT_TYPE type) {
    static const Team kTeams[] = {
        {PT_IDOL, &ProjectMemberList::InitIdol, &ProjectMemberList::ConditionIdol},
        {PT_GOD, &ProjectMemberList::InitGod, &ProjectMemberList::ConditionGod},
        {PT_WAR, &ProjectMemberList::InitWar, &ProjectMemberList::ConditionWar},
        {PT_SANSAM, &ProjectMemberList::InitSansam, &ProjectMemberList::ConditionSansam},
        {PT_ROCKET, &ProjectMemberList::InitRocket, &ProjectMemberList::ConditionRocket},
    };
    return projects::RowFor(kTeams, type);
}

void ProjectMemberList::SelectItem(void*) {
    if (const Team* team = TeamFor(type_)) (this->*team->condition)();
}

void ProjectMemberList::ConditionIdol() {
    CheckTeam();
}

void ProjectMemberList::ConditionGod() {
    CheckTeam();
}

void ProjectMemberList::ConditionWar() {
    CheckTeam();
}

void ProjectMemberList::ConditionSansam() {
    CheckTeam();
}

void ProjectMemberList::ConditionRocket() {
    CheckTeam();
}

void ProjectMemberList::CheckTeam() {
    const std::vector<Human*> team = members_->GetCheckedList();
    GameData* game = GameState::getGame();
    const bool open = !started_ && game && !game->IsProjectDone();
    // TeamReady alone is not enough: a tick made during the fade after START must not enable the
    // button again.
    EnableMenuButton(kStartSlot, open && projects::TeamReady(type_, team));
    // The rate is worked out for incomplete teams too, so it follows each tick. One entertainer
    // with an attribute of 90 shows 90 / 2 = 45%.
    rate_ = projects::TeamRate(type_, team);
    RefreshRate();
}

void ProjectMemberList::RefreshRate() {
    char text[256];
    std::snprintf(text, sizeof text, "%s: %d%%", GameState::getInstance()->GetSystemString("PROPOSE_RATE"),
                  rate_);
    // The scale goes back to 1 before the new text is fitted to 320, so no scale set for an
    // earlier text carries over.
    rateLabel_->setScale(1);
    rateLabel_->setString(text);
    FitLabel(rateLabel_, 320);
}

void ProjectMemberList::doNotification(const std::string& object) {
    if (object == "Back") {
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_PROJECT, nullptr,
                                               SceneManager::REPLACE_NONE, 0.5f);
    } else if (object == "START") {
        Start();
    }
}

void ProjectMemberList::Start() {
    GameData* game = GameState::getGame();
    // The order takes the rate from the last CheckTeam, so the run uses the same percentage the
    // player saw, along with the team as ticked now.
    ProjectOrder order{type_, rate_, members_->GetCheckedList()};
    // START reaches here only with a full team; a second press during the fade
    // must not pay again, nor may a year's project be started twice.
    if (started_ || !game || game->IsProjectDone() || !projects::TeamReady(type_, order.members)) return;
    started_ = true;
    // The price is asked for at this moment because the ginseng farm's depends on the number of
    // successes so far.
    const int cost = projects::Cost(type_, *game);
    if (game->GetPlayerGold() >= cost) game->AddPlayerGold(-cost);
    game->SetProjectDone(true);
    EnableMenuButton(kStartSlot, false);
    scenes::ToProjectAnimation(order, SceneManager::REPLACE_FADE, 0.5f);
}
