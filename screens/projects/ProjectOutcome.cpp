// What a finished project does to the family, and where the game goes next.
#include <string>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "screens/projects/ProjectAnimation.h"
#include "ui/SceneManager.h"

namespace {

constexpr SceneManager::ReplaceEffect kFade = SceneManager::REPLACE_FADE;

}  // namespace

void ProjectAnimation::GoHome() {
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_MAIN_MENU, nullptr, kFade, 0.5f);
}

bool ProjectAnimation::CanShow(int scene) {
    // The reward is already the family's; a screen that cannot show it must
    // not leave the player on a finished stage.
    if (SceneManager::getInstance()->HasSceneBuilder(scene)) return true;
    // Going home here lets the callers simply skip their own screen when the answer is false.
    GoHome();
    return false;
}

void ProjectAnimation::NextScene() {
    GameData* game = GameState::getGame();
    // left_ lets the rewards below run once only, even if this is called again. Without a game
    // nothing is recorded and the flag stays unset.
    if (left_ || !game) return;
    left_ = true;
    // The chronicle entry is made before the branch, so failures are remembered as well. Title
    // keys count from 1: the rocket, type 6, uses PROJECT_TITLE_7.
    game->Remember(success_ ? Chronicle::PROJECT : Chronicle::PROJECT_FAILED, std::string(), std::string(),
                   "PROJECT_TITLE_" + std::to_string(type_ + 1));
    // A failure keeps what was paid and uses up the year's project.
    if (!success_) {
        GoHome();
        return;
    }
    // The success is counted before the outcome handler runs. For the ginseng farm this count also
    // sets the next price.
    game->SetArchievement(type_, game->GetArchievement(type_) + 1);
    if (const Staging* staging = StagingFor(type_)) (this->*staging->outcome)();
}

void ProjectAnimation::OutcomeIdol() {
    GameData* game = GameState::getGame();
    // The idol may have left the family during the four seconds of the stage; then there is nobody
    // to reward and the game goes home.
    Human* idol = MemberStillHere(0);
    if (idol) idol->SetJob(game->FindJob("JOB_IDOL", true));
    if (!idol) {
        GoHome();
    } else if (CanShow(SceneManager::SCENE_NEW_RELATIONSHIP)) {
        const char* text = GameState::getInstance()->GetSystemString(idol->GetSex() ? "BE_IDOL" : "BE_IDOL2");
        scenes::ToNewRelationship(idol, text, kFade, 0.5f);
    }
}

void ProjectAnimation::OutcomeGod() {
    GameData* game = GameState::getGame();
    // The followers are added before the screen check, so they are kept even when the result
    // cannot be shown.
    game->AddFan(kFansFromFaith);
    std::string text = GameState::getInstance()->GetSystemString("BE_GOD");
    ReplaceString(text, "%1", kFansFromFaith);
    if (CanShow(SceneManager::SCENE_PROJECT_RESULT_PERSON))
        scenes::ToProjectResult(game->GetMe(), text, kFade, 0.5f);
}

void ProjectAnimation::OutcomeWar() {
    Human* slave = new Human(Human::TYPE_SLAVE);
    // The new slave joins the family list first; the result screen then shows that same person and
    // does not create another.
    GameState::getGame()->AddFamily(slave);
    if (CanShow(SceneManager::SCENE_PROJECT_RESULT_PERSON))
        scenes::ToProjectResult(slave, std::string(GameState::getInstance()->GetSystemString("WAR_RESULT")),
                                kFade, 0.5f);
}

void ProjectAnimation::OutcomeSansam() {
    GameState* state = GameState::getInstance();
    // The family gets nothing further in this step. The success already counted in NextScene makes
    // the next harvest cost twice as much.
    if (CanShow(SceneManager::SCENE_PROJECT_RESULT_TEXT))
        scenes::ToProjectResultPicture(state->GetResource("PROJECT_SANSAM"),
                                       state->GetSystemString("SANSAM_UPGRADE"), kFade, 0.5f);
}

void ProjectAnimation::OutcomeRocket() {
    GameData* game = GameState::getGame();
    GameState* state = GameState::getInstance();
    // The story ends before the screen check, so it counts as ended even if the game has to go
    // home instead.
    game->EndStory(Chronicle::END_SPACE);
    std::string text = state->GetSystemString("SPACE_ENDING");
    Human* head = game->GetMe();
    // Without a head the placeholder is replaced by an empty name, so no raw %1 reaches the
    // player.
    ReplaceString(text, "%1", head ? head->GetName() : std::string());
    if (CanShow(SceneManager::SCENE_ENDING))
        scenes::ToEnding(state->GetResource("SPACE_ENDING"), text, kFade, 0.5f);
}
