/*
 * Connects scene IDs to the code that builds the screens. A constant table pairs the IDs with
 * small builders, which take persons, texts and numbers out of the SceneRequest and call the
 * static scene function of their screen; rows for screens without arguments ignore the request.
 * InstallSceneTable hands the rows to the SceneManager singleton and has to run before a screen is
 * asked for. The request carries untyped pointers and plain integers, so a builder must read the
 * same slots that the matching route function filled.
 */
#include "screens/SceneTable.h"

#include <string>

#include "screens/conception/Fertilization.h"
#include "screens/conception/SpermUpgrade.h"
#include "screens/courtship/FriendList.h"
#include "screens/courtship/Hunting.h"
#include "screens/courtship/NewRelationship.h"
#include "screens/courtship/Propose.h"
#include "screens/courtship/ProposeAnimation.h"
#include "screens/courtship/WifeList.h"
#include "screens/economy/Hire.h"
#include "screens/economy/Merchant.h"
#include "screens/economy/Waste.h"
#include "screens/economy/WasteSell.h"
#include "screens/family/Disown.h"
#include "screens/family/Divorce.h"
#include "screens/family/FamilyDetail.h"
#include "screens/family/FamilyList.h"
#include "screens/family/Fire.h"
#include "screens/family/Judge.h"
#include "screens/family/Trial.h"
#include "screens/family/TrialAnimation.h"
#include "screens/family/TrialResult.h"
#include "screens/front/FileList.h"
#include "screens/front/Intro.h"
#include "screens/front/NameChange.h"
#include "screens/front/NewGame.h"
#include "screens/front/Promotion.h"
#include "screens/front/Staff.h"
#include "screens/front/System.h"
#include "screens/front/Title.h"
#include "screens/front/TitleNewGame.h"
#include "screens/home/MainMenu.h"
#include "screens/home/Tutorial.h"
#include "screens/projects/Ending.h"
#include "screens/projects/LastElection.h"
#include "screens/projects/Project.h"
#include "screens/projects/ProjectAnimation.h"
#include "screens/projects/ProjectMemberList.h"
#include "screens/projects/ProjectOrder.h"
#include "screens/projects/ProjectResult.h"
#include "screens/succession/Succeed.h"
#include "screens/succession/SucceedCheck.h"
#include "screens/succession/SucceedEnd.h"
#include "screens/succession/SucceedTrial.h"
#include "screens/succession/SucceedTrialResult.h"
#include "screens/tree/ChronicleScreen.h"
#include "screens/tree/FamilyTree.h"
#include "screens/tree/HallScreen.h"
#include "screens/tree/Recap.h"
#include "screens/year/NewYear.h"
#include "ui/SceneManager.h"

namespace {

using R = const SceneRequest&;

// How screens/SceneRoutes.cpp packs each request: a person, the pop-up's
// message and the project order travel as the pointers; these are the only
// places a pointer is cast back.
Human* Person(R r) {
    // The slot is an untyped pointer, so the cast is right only if a Human* was stored in it. A
    // null slot is passed on to the screen as a null person.
    return static_cast<Human*>(r.first);
}

// Reads the second pointer because the first already holds the person, and the pop-up needs both.
// Only the address travels, so the characters must stay alive until the pop-up has been built.
const char* Message(R r) {
    return static_cast<const char*>(r.second);
}

// The project run gets a copy of the team; without an order there is no run.
engine::Scene* ProjectAnimationScene(R r) {
    const auto* order = static_cast<const ProjectOrder*>(r.first);
    // Tested before the dereferences below, so that a request with nothing in its first slot ends
    // in a null scene rather than a crash.
    if (!order) return nullptr;
    // The cast converts by number, not by name: the order's type and
    // ProjectAnimation::PROJECT_TYPE have to number the project kinds alike.
    return ProjectAnimation::scene(static_cast<ProjectAnimation::PROJECT_TYPE>(order->type), order->rate,
                                   order->members);
}

// The builders are lambdas without captures, so they know only the request and global state. The
// rows for project results and the ending dereference their text pointers directly, so those
// scenes must be requested with texts. The two trial result rows turn a missing text into an empty
// one, and the file list gets the pointer itself.
struct SceneRow {
    int id;
    SceneManager::SceneBuilder build;
};

// One row per scene ID. A row without a builder fails like SCENE_NONE (the
// router logs "Scene create Failed!") until its screen is written.
const SceneRow kSceneTable[] = {
    {SceneManager::SCENE_MAIN_MENU, [](R) { return MainMenu::scene(); }},
    // A partner who cannot play (none, or gone from the family) sends the
    // player back to the main screen rather than leaving him where he was.
    {SceneManager::SCENE_FERTILIZATION,
     [](R r) {
         // Null here means that the screen's own checks failed. The result is kept in a variable
         // so that the screen is built once and then tested.
         engine::Scene* game = Fertilization::scene(Person(r));
         return game ? game : MainMenu::scene();
     }},
    {SceneManager::SCENE_HUNTING, [](R) { return Hunting::scene(); }},
    {SceneManager::SCENE_FAMILY_LIST, [](R) { return FamilyList::scene(); }},
    {SceneManager::SCENE_FAMILY_DETAIL, [](R r) { return FamilyDetail::scene(Person(r)); }},
    {SceneManager::SCENE_NAME_CHANGE, [](R r) { return NameChange::scene(Person(r)); }},
    {SceneManager::SCENE_FRIEND_LIST, [](R) { return FriendList::scene(); }},
    {SceneManager::SCENE_NEW_RELATIONSHIP, [](R r) { return NewRelationship::scene(Person(r), Message(r)); }},
    {SceneManager::SCENE_PROPOSE, [](R r) { return Propose::scene(Person(r)); }},
    {SceneManager::SCENE_WIFE_LIST, [](R) { return WifeList::scene(); }},
    {SceneManager::SCENE_PROPOSE_ANIMATION, [](R r) { return ProposeAnimation::scene(r.int1, Person(r)); }},
    {SceneManager::SCENE_NEW_YEAR, [](R) { return NewYear::scene(); }},
    {SceneManager::SCENE_SYSTEM, [](R) { return System::scene(); }},
    {SceneManager::SCENE_MERCHANT, [](R) { return Merchant::scene(); }},
    {SceneManager::SCENE_SPERM_UPGRADE, [](R) { return SpermUpgrade::scene(); }},
    {SceneManager::SCENE_INTRO, [](R) { return Intro::scene(); }},
    {SceneManager::SCENE_TITLE, [](R) { return Title::scene(); }},
    {SceneManager::SCENE_TITLE_NEW_GAME, [](R r) { return TitleNewGame::scene(r.int1); }},
    {SceneManager::SCENE_NEW_GAME, [](R) { return NewGame::scene(); }},
    {SceneManager::SCENE_TUTORIAL, [](R r) { return Tutorial::scene(Person(r)); }},
    {SceneManager::SCENE_WASTE, [](R) { return Waste::scene(); }},
    {SceneManager::SCENE_HIRE, [](R) { return Hire::scene(); }},
    {SceneManager::SCENE_JUDGE, [](R) { return Judge::scene(); }},
    {SceneManager::SCENE_PROJECT, [](R) { return Project::scene(); }},
    {SceneManager::SCENE_SUCCEED, [](R) { return Succeed::scene(); }},
    {SceneManager::SCENE_SUCCEED_CHECK, [](R r) { return SucceedCheck::scene(Person(r)); }},
    {SceneManager::SCENE_SUCCEED_END, [](R) { return SucceedEnd::scene(); }},
    {SceneManager::SCENE_ANCESTOR_LIST, [](R) { return FamilyTree::scene(); }},
    {SceneManager::SCENE_PROJECT_MEMBER_LIST,
     [](R r) { return ProjectMemberList::scene(static_cast<ProjectMemberList::PROJECT_TYPE>(r.int1)); }},
    {SceneManager::SCENE_PROJECT_ANIMATION, [](R r) { return ProjectAnimationScene(r); }},
    {SceneManager::SCENE_PROJECT_RESULT_PERSON,
     [](R r) { return ProjectResult::scene(Person(r), *r.text1); }},
    {SceneManager::SCENE_PROJECT_RESULT_TEXT,
     [](R r) { return ProjectResult::scene(r.text1->c_str(), *r.text2); }},
    {SceneManager::SCENE_DIVORCE, [](R) { return Divorce::scene(); }},
    {SceneManager::SCENE_DISOWN, [](R) { return Disown::scene(); }},
    {SceneManager::SCENE_FIRE, [](R) { return Fire::scene(); }},
    {SceneManager::SCENE_TRIAL, [](R r) { return Trial::scene(Person(r), r.int1); }},
    {SceneManager::SCENE_TRIAL_ANIMATION,
     [](R r) {
         // The kind is converted by number, and int2 and int3 are handed on in that order. Both
         // are plain integers, so swapping them would still compile.
         return TrialAnimation::scene(static_cast<TrialAnimation::TRIAL_TYPE>(r.int1), r.int2, r.int3,
                                      Person(r));
     }},
    {SceneManager::SCENE_TRIAL_RESULT,
     [](R r) { return TrialResult::scene(Person(r), r.text1 ? *r.text1 : ""); }},
    {SceneManager::SCENE_SUCCEED_TRIAL, [](R r) { return SucceedTrial::scene(Person(r)); }},
    {SceneManager::SCENE_SUCCEED_TRIAL_RESULT,
     [](R r) { return SucceedTrialResult::scene(Person(r), r.text1 ? *r.text1 : std::string()); }},
    {SceneManager::SCENE_ENDING, [](R r) { return Ending::scene(r.text1->c_str(), *r.text2); }},
    {SceneManager::SCENE_LAST_ELECTION, [](R) { return LastElection::scene(); }},
    {SceneManager::SCENE_WASTE_SELL, [](R) { return WasteSell::scene(); }},
    {SceneManager::SCENE_FILE_LIST, [](R r) { return FileList::scene(r.text1); }},
    {SceneManager::SCENE_NONE, nullptr},
    {SceneManager::SCENE_PROMOTION, [](R) { return Promotion::scene(); }},
    {SceneManager::SCENE_STAFF, [](R) { return Staff::scene(); }},
    {SceneManager::SCENE_CHRONICLE, [](R) { return ChronicleScreen::scene(); }},
    {SceneManager::SCENE_RECAP, [](R) { return Recap::scene(); }},
    {SceneManager::SCENE_HALL, [](R) { return HallScreen::scene(); }},
};

// Compares the number of rows with SCENE_COUNT at compile time. Adding an ID without a row stops
// the build, but one ID listed twice while another is absent gives the same count, so each new ID
// needs a row of its own. The SCENE_NONE row counts too.
static_assert(sizeof kSceneTable / sizeof kSceneTable[0] == SceneManager::SCENE_COUNT,
              "every scene ID has its row");

}  // namespace

// Registers the rows by their ID, so their order in the table is free. No screen is built here;
// that happens when a builder is called with a request. The null builder of SCENE_NONE is handed
// over like the others.
void InstallSceneTable() {
    SceneManager* router = SceneManager::getInstance();
    for (const SceneRow& row : kSceneTable) router->SetSceneBuilder(row.id, row.build);
}
