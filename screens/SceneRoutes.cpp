/*
 * Gives each destination a function with named, typed parameters and forwards them to the scene
 * manager's general NextScene calls. Those take the scene's data by position, so the order of
 * arguments here is a contract with the scene that receives them. Effect and duration pass through
 * unchanged, and nothing is stored between calls.
 */
#include "screens/SceneRoutes.h"

#include "screens/projects/ProjectOrder.h"

namespace scenes {

namespace {

SceneManager* Router() {
    return SceneManager::getInstance();
}

// Drops const and the type so that read-only data fits an untyped pointer argument. The receiver
// has to cast back to the exact type and must not write through it.
void* Ptr(const void* p) {
    return const_cast<void*>(p);
}

}  // namespace

void ToFertilization(Human* wife, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_FERTILIZATION, wife, effect, duration);
}

void ToFamilyDetail(Human* person, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_FAMILY_DETAIL, person, effect, duration);
}

void ToNameChange(Human* person, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_NAME_CHANGE, person, effect, duration);
}

// The message goes on as a bare pointer, so the receiving side has to know it is a const char*.
void ToNewRelationship(Human* person, const char* message, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_NEW_RELATIONSHIP, person, Ptr(message), effect, duration);
}

void ToPropose(Human* woman, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_PROPOSE, woman, effect, duration);
}

// The PI call carries one pointer and one number, here the woman and the rate.
void ToProposeAnimation(Human* woman, int rate, Effect effect, float duration) {
    Router()->NextScenePI(SceneManager::SCENE_PROPOSE_ANIMATION, woman, rate, effect, duration);
}

void ToTitleNewGame(int mode, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_TITLE_NEW_GAME, mode, effect, duration);
}

void ToTutorial(Human* wife, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_TUTORIAL, wife, effect, duration);
}

void ToSucceedCheck(Human* son, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_SUCCEED_CHECK, son, effect, duration);
}

// The cast turns the type into a plain number, the same form ToTitleNewGame() uses for its mode.
void ToProjectMemberList(ProjectKinds::PROJECT_TYPE type, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_PROJECT_MEMBER_LIST, static_cast<int>(type), effect, duration);
}

// Hands over the address of the caller's order, not a copy made here, so avoid passing a temporary
// without checking how long the scene needs it.
void ToProjectAnimation(const ProjectOrder& order, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_PROJECT_ANIMATION, Ptr(&order), effect, duration);
}

void ToProjectResult(Human* person, const std::string& text, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_PROJECT_RESULT_PERSON, person, text, effect, duration);
}

// Image first, then text: both are strings, so swapping them would still compile. ToEnding()
// follows the same order.
void ToProjectResultPicture(const std::string& image, const std::string& text, Effect effect,
                            float duration) {
    Router()->NextSceneSS(SceneManager::SCENE_PROJECT_RESULT_TEXT, image, text, effect, duration);
}

void ToTrial(Human* defendant, TrialRules::TRIAL_TYPE kind, Effect effect, float duration) {
    Router()->NextScenePI(SceneManager::SCENE_TRIAL, defendant, kind, effect, duration);
}

// Three numbers follow the defendant: kind, winRate, money. The last two are both int, so the
// compiler would not notice a swap.
void ToTrialAnimation(Human* defendant, TrialRules::TRIAL_TYPE kind, int winRate, int money, Effect effect,
                      float duration) {
    Router()->NextScenePIII(SceneManager::SCENE_TRIAL_ANIMATION, defendant, kind, winRate, money, effect,
                            duration);
}

void ToTrialResult(Human* defendant, const std::string& text, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_TRIAL_RESULT, defendant, text, effect, duration);
}

void ToSucceedTrial(Human* brother, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_SUCCEED_TRIAL, brother, effect, duration);
}

void ToSucceedTrialResult(Human* brother, const std::string& text, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_SUCCEED_TRIAL_RESULT, brother, text, effect, duration);
}

void ToEnding(const std::string& image, const std::string& text, Effect effect, float duration) {
    Router()->NextSceneSS(SceneManager::SCENE_ENDING, image, text, effect, duration);
}

// This route has no person, so nullptr fills the place where ToTrialResult() and the other
// person-and-text routes pass one.
void ToFileList(const std::string& list, Effect effect, float duration) {
    Router()->NextScene(SceneManager::SCENE_FILE_LIST, nullptr, list, effect, duration);
}

}  // namespace scenes
