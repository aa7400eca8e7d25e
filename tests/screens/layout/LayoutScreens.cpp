/*
 * Supplies the table of rows that the layout check walks, each pairing a name and a scene ID with
 * a lambda that brings a LayoutStage to that screen. The lambdas expect LayoutStage::build to have
 * run, since they take the head, a son, a wife or a girlfriend from the game it fills. Many rows
 * just open a scene through the stage helper whose arguments fit it; others first stub the scenes
 * it may hand over to, write a save, or fill the chronicle. Screens that move are given some
 * seconds to run, and the test then inspects the shown scene or the layer a row passed to lookAt.
 */
#include "tests/screens/layout/LayoutScreens.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "jni/DesktopHost.h"
#include "model/GameData.h"
#include "model/Hall.h"
#include "model/TrialRules.h"
#include "screens/front/TitleNewGame.h"
#include "screens/projects/ProjectOrder.h"
#include "screens/projects/ProjectRules.h"
#include "ui/CustomMessageBox.h"
#include "ui/SceneManager.h"

namespace layout {
namespace {

using S = SceneManager;
using Stage = LayoutStage;

// Works on a local copy of the localized text, so the string table is untouched. Filled(s,
// "BE_GOD", "12") gives that text with 12 in place of its %1 marker.
std::string Filled(Stage& stage, const char* id, const std::string& value) {
    std::string text = stage.text(id);
    ReplaceString(text, "%1", value);
    return text;
}

// ADD_FAILURE records the failure without leaving the function, so null still reaches the caller.
// LayoutStage::build makes child 0 a son in both families, which is what the rows that use this
// rely on.
Human* Son(Stage& stage) {
    Human* son = stage.first(Human::TYPE_SON);
    if (!son) ADD_FAILURE() << "the family has no son";
    return son;
}

Human* Wife(Stage& stage) {
    return stage.first(Human::TYPE_WIFE);
}

// The team of a project run: the family's children, given the project's jobs.
void ProjectRun(Stage& stage) {
    // The scene gets only the address of the order and reads it after this function has returned,
    // so the order needs static storage; a local would be gone while the animation runs.
    static ProjectOrder order;
    // Being static, the order outlives a single test. Assigning a new one empties the team, so
    // people of an earlier test's game are not carried over.
    order = ProjectOrder{ProjectKinds::PT_WAR, 100, {}};
    // The first son found becomes the general and up to four more become soldiers, whatever jobs
    // build gave them. The small family has one son, so its team is a lone general; the large one
    // has six sons, so five are taken and the last is left out.
    for (Human* person : stage.game()->GetFamily())
        if (person->GetType() == Human::TYPE_SON && order.members.size() < 5) {
            person->SetJob(order.members.empty() ? "JOB_GERNERAL" : "JOB_SOLDIER");
            order.members.push_back(person);
        }
    // Seeded again right before opening, so the draws of the animation do not depend on how many
    // were used up while the family was built.
    srand48(3);
    stage.openWith(S::SCENE_PROJECT_ANIMATION, &order, 1.6f);
}

// A chronicle with every kind of entry, worded with the family's own names.
void Chronicled(Stage& stage) {
    // Needs a family built beforehand, because the names in the entries are read from its members.
    // It adds entries to the current game, so rows call it before they open the screen that shows
    // them.
    GameData* game = stage.game();
    const std::string head = Chronicle::NameOf(stage.head());
    Human* son = stage.first(Human::TYPE_SON);
    // Without a son the head's name stands in, so the entries still have a name to show.
    const std::string child = son ? Chronicle::NameOf(son) : head;
    game->Remember(Chronicle::FOUNDED, head);
    // FOUNDED is recorded on its own above, so the loop starts at BIRTH. It runs to KIND_COUNT,
    // which means a kind added to the enum gets an entry without a change here; its detail is
    // "GONE" unless a case is added. The last argument alternates between 0 and 1 with the kind.
    for (int kind = Chronicle::BIRTH; kind < Chronicle::KIND_COUNT; ++kind)
        game->Remember(static_cast<Chronicle::Kind>(kind), child, head,
                       kind == Chronicle::PROJECT || kind == Chronicle::PROJECT_FAILED ? "PROJECT_TITLE_7"
                       : kind == Chronicle::TRIAL                                      ? "DIVORCE"
                       : kind == Chronicle::ENDING                                     ? "ELECTION"
                                                                                       : "GONE",
                       kind % 2);
    game->NoteYearEnd();
}

// The test takes a row by its index and builds the test name from the row name, language and
// family, so row names must differ even where the scene is the same, as with TrialAnimation and
// TrialAnimationOfASon.
const std::vector<LayoutScreen> kScreens = {
    {"MainMenu", S::SCENE_MAIN_MENU, [](Stage& s) { s.open(S::SCENE_MAIN_MENU); }},
    {"Fertilization", S::SCENE_FERTILIZATION,
     [](Stage& s) { s.openWith(S::SCENE_FERTILIZATION, Wife(s), 0.5f); }},
    {"Hunting", S::SCENE_HUNTING, [](Stage& s) { s.open(S::SCENE_HUNTING); }},
    {"FamilyList", S::SCENE_FAMILY_LIST, [](Stage& s) { s.open(S::SCENE_FAMILY_LIST); }},
    {"FamilyDetail", S::SCENE_FAMILY_DETAIL,
     [](Stage& s) { s.openWith(S::SCENE_FAMILY_DETAIL, Son(s)); }},
    {"NameChange", S::SCENE_NAME_CHANGE,
     [](Stage& s) { s.openWith(S::SCENE_NAME_CHANGE, s.head()); }},
    {"FriendList", S::SCENE_FRIEND_LIST, [](Stage& s) { s.open(S::SCENE_FRIEND_LIST); }},
    {"NewRelationship", S::SCENE_NEW_RELATIONSHIP,
     [](Stage& s) {
         // This scene takes two pointers, so the sentence goes as the char* itself and not as a
         // std::string.
         char* line = GameState::getInstance()->GetSystemString("WEDDING_WITH");
         s.openWithPointers(S::SCENE_NEW_RELATIONSHIP, s.girlfriend(), line, 0.5f);
     }},
    {"Propose", S::SCENE_PROPOSE, [](Stage& s) { s.openWith(S::SCENE_PROPOSE, s.girlfriend()); }},
    {"WifeList", S::SCENE_WIFE_LIST, [](Stage& s) { s.open(S::SCENE_WIFE_LIST); }},
    {"ProposeAnimation", S::SCENE_PROPOSE_ANIMATION,
     [](Stage& s) {
         // The animation moves on to another scene by itself. With the possible targets stubbed
         // before it opens, their real screens are not built during the 2.1 seconds.
         s.stub(S::SCENE_NEW_RELATIONSHIP);
         s.stub(S::SCENE_FRIEND_LIST);
         srand48(5);
         // No stage helper passes a pointer with a single int, so the router is called directly.
         // The row must then call settle itself, or no time would pass and no frame would be
         // drawn.
         SceneManager::getInstance()->NextScenePI(S::SCENE_PROPOSE_ANIMATION, s.girlfriend(), 50,
                                                  S::REPLACE_NONE, 0);
         s.settle(2.1f);
     }},
    {"NewYear", S::SCENE_NEW_YEAR,
     [](Stage& s) {
         s.stub(S::SCENE_MAIN_MENU);
         s.open(S::SCENE_NEW_YEAR, 0, 0.5f);
     }},
    {"System", S::SCENE_SYSTEM,
     [](Stage& s) {
         hostbridge::desktop::Install();
         s.open(S::SCENE_SYSTEM);
     }},
    {"Merchant", S::SCENE_MERCHANT, [](Stage& s) { s.open(S::SCENE_MERCHANT); }},
    {"SpermUpgrade", S::SCENE_SPERM_UPGRADE, [](Stage& s) { s.open(S::SCENE_SPERM_UPGRADE); }},
    {"Intro", S::SCENE_INTRO, [](Stage& s) { s.open(S::SCENE_INTRO); }},
    {"Title", S::SCENE_TITLE, [](Stage& s) { s.open(S::SCENE_TITLE); }},
    {"TitleNewGame", S::SCENE_TITLE_NEW_GAME,
     [](Stage& s) {
         // The game is saved before the scene opens, so that load mode has a slot to list.
         s.game()->ForceSave();
         s.open(S::SCENE_TITLE_NEW_GAME, TitleNewGame::MODE_LOAD);
     }},
    {"NewGame", S::SCENE_NEW_GAME, [](Stage& s) { s.open(S::SCENE_NEW_GAME); }},
    {"Tutorial", S::SCENE_TUTORIAL, [](Stage& s) { s.openWith(S::SCENE_TUTORIAL, s.head()); }},
    {"Waste", S::SCENE_WASTE, [](Stage& s) { s.open(S::SCENE_WASTE); }},
    {"Hire", S::SCENE_HIRE, [](Stage& s) { s.open(S::SCENE_HIRE); }},
    {"Judge", S::SCENE_JUDGE, [](Stage& s) { s.open(S::SCENE_JUDGE); }},
    {"Project", S::SCENE_PROJECT, [](Stage& s) { s.open(S::SCENE_PROJECT); }},
    {"Succeed", S::SCENE_SUCCEED, [](Stage& s) { s.open(S::SCENE_SUCCEED); }},
    {"SucceedCheck", S::SCENE_SUCCEED_CHECK,
     [](Stage& s) { s.openWith(S::SCENE_SUCCEED_CHECK, Son(s)); }},
    {"SucceedEnd", S::SCENE_SUCCEED_END, [](Stage& s) { s.open(S::SCENE_SUCCEED_END); }},
    {"AncestorList", S::SCENE_ANCESTOR_LIST, [](Stage& s) { s.open(S::SCENE_ANCESTOR_LIST); }},
    {"ProjectMemberList", S::SCENE_PROJECT_MEMBER_LIST,
     [](Stage& s) { s.open(S::SCENE_PROJECT_MEMBER_LIST, ProjectKinds::PT_WAR); }},
    {"ProjectAnimation", S::SCENE_PROJECT_ANIMATION,
     [](Stage& s) {
         // Both stubs must be in place before ProjectRun opens the scene and lets 1.6 seconds
         // pass.
         s.stub(S::SCENE_PROJECT_RESULT_PERSON);
         s.stub(S::SCENE_MAIN_MENU);
         ProjectRun(s);
     }},
    {"ProjectResultPerson", S::SCENE_PROJECT_RESULT_PERSON,
     [](Stage& s) {
         s.openWith(S::SCENE_PROJECT_RESULT_PERSON, s.head(), Filled(s, "BE_GOD", "12"));
     }},
    {"ProjectResultText", S::SCENE_PROJECT_RESULT_TEXT,
     [](Stage& s) {
         s.openWithTexts(S::SCENE_PROJECT_RESULT_TEXT, GameState::getInstance()->GetResource("PROJECT_SANSAM"),
                                s.text("SANSAM_UPGRADE"));
     }},
    {"Divorce", S::SCENE_DIVORCE, [](Stage& s) { s.open(S::SCENE_DIVORCE); }},
    {"Disown", S::SCENE_DISOWN, [](Stage& s) { s.open(S::SCENE_DISOWN); }},
    {"Fire", S::SCENE_FIRE, [](Stage& s) { s.open(S::SCENE_FIRE); }},
    {"Trial", S::SCENE_TRIAL,
     [](Stage& s) {
         // A pointer plus one int again, so the router is called directly; settle(0) skips the
         // timed run and draws one frame.
         SceneManager::getInstance()->NextScenePI(S::SCENE_TRIAL, Son(s), TrialRules::TRIAL_TYPE_DISOWN,
                                                  S::REPLACE_NONE, 0);
         s.settle(0);
     }},
    {"TrialAnimation", S::SCENE_TRIAL_ANIMATION,
     [](Stage& s) {
         s.stub(S::SCENE_TRIAL_RESULT);
         s.openWithInts(S::SCENE_TRIAL_ANIMATION, Wife(s), TrialRules::TRIAL_TYPE_DIVORCE, 60, 123400, 2.1f);
     }},
    {"TrialAnimationOfASon", S::SCENE_TRIAL_ANIMATION,
     [](Stage& s) {
         s.stub(S::SCENE_TRIAL_RESULT);
         // The same scene as the row before, but with a son and a disowning instead of a wife and
         // a divorce, and with 5000 instead of 123400, so the other wording is measured too.
         s.openWithInts(S::SCENE_TRIAL_ANIMATION, Son(s), TrialRules::TRIAL_TYPE_DISOWN, 60, 5000, 2.1f);
     }},
    {"TrialResult", S::SCENE_TRIAL_RESULT,
     [](Stage& s) {
         // Looked up once, because the same person is both the scene's argument and the subject of
         // the sentence.
         Human* son = Son(s);
         s.openWith(S::SCENE_TRIAL_RESULT, son, son->GetNameIs() + " " + s.text("OUT_HOME"));
     }},
    {"SucceedTrial", S::SCENE_SUCCEED_TRIAL,
     [](Stage& s) { s.openWith(S::SCENE_SUCCEED_TRIAL, Son(s)); }},
    {"SucceedTrialResult", S::SCENE_SUCCEED_TRIAL_RESULT,
     [](Stage& s) {
         Human* son = Son(s);
         s.openWith(S::SCENE_SUCCEED_TRIAL_RESULT, son, son->GetNameIs() + " " + s.text("OUT_HOME"));
     }},
    {"Ending", S::SCENE_ENDING,
     [](Stage& s) {
         s.openWithTexts(S::SCENE_ENDING, GameState::getInstance()->GetResource("SPACE_ENDING"),
                                Filled(s, "SPACE_ENDING", s.head()->GetName()));
     }},
    {"LastElection", S::SCENE_LAST_ELECTION, [](Stage& s) { s.open(S::SCENE_LAST_ELECTION); }},
    {"WasteSell", S::SCENE_WASTE_SELL, [](Stage& s) { s.open(S::SCENE_WASTE_SELL); }},
    {"FileList", S::SCENE_FILE_LIST,
     [](Stage& s) {
         // The scene gets its file names as one string split by semicolons. The three names mix
         // Latin, Korean and Japanese script and a symbol, so each language has to draw glyphs
         // outside its own script.
         s.openWith(S::SCENE_FILE_LIST, nullptr,
                    std::string("save-20261225-223015.json;가문 저장 ☆.json;山田家のセーブ.json"));
     }},
    // The longest question a box asks, over the screen that asks it.
    {"QuestionBox", S::SCENE_NEW_GAME,
     [](Stage& s) {
         s.open(S::SCENE_NEW_GAME);
         // The box is laid over a real NewGame scene, which therefore has to be open first.
         auto* box = CustomMessageBox::create(CustomMessageBox::BOX_YES_NO,
                                              GameState::getInstance()->GetSystemString("REALLY_OVERWRITE_NEWER"),
                                              "LAYOUT_QUESTION");
         // ADD_FAILURE yields void, so it can be returned from this lambda; the null box is then
         // not added to the scene.
         if (!box) return ADD_FAILURE() << "no question box";
         s.shown()->addChild(box, 100);
         s.settle(0);
         // Narrows the check to the box. Otherwise the texts of the scene behind it would be
         // measured as well and could be reported as overlapping.
         s.lookAt(box);
     }},
    {"Promotion", S::SCENE_PROMOTION, [](Stage& s) { s.open(S::SCENE_PROMOTION); }},
    {"Staff", S::SCENE_STAFF, [](Stage& s) { s.open(S::SCENE_STAFF); }},
    {"Chronicle", S::SCENE_CHRONICLE,
     [](Stage& s) {
         Chronicled(s);
         s.open(S::SCENE_CHRONICLE);
     }},
    {"Recap", S::SCENE_RECAP,
     [](Stage& s) {
         Chronicled(s);
         // The story is ended after the entries are in and before the recap opens, so the screen
         // has both an ending and a chronicle to tell.
         s.game()->EndStory(Chronicle::END_NO_HEIR);
         s.open(S::SCENE_RECAP);
     }},
    {"Hall", S::SCENE_HALL,
     [](Stage& s) {
         Chronicled(s);
         s.game()->EndStory(Chronicle::END_ELECTION);
         Hall hall;
         // Six entries made from the same ended game fill the list. They must be written out
         // before the scene opens, since this Hall object is local to the row.
         for (int i = 0; i < 6; ++i) hall.Add(HallEntry::Of(*s.game()));
         hall.Write();
         s.open(S::SCENE_HALL);
     }},
};

}  // namespace

// Returns the one table by reference; it lives as long as the program, so callers may keep
// references to its rows.
const std::vector<LayoutScreen>& LayoutScreens() {
    return kScreens;
}

}  // namespace layout
