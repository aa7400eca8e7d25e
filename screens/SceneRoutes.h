#pragma once
// Typed requests for the screens that take arguments. Each packs its values
// into the router's request the one way the scene table unpacks them
// (screens/SceneTable.cpp), so a wrong argument does not compile. Screens
// without arguments are still asked for by ID (SceneManager::NextScene).
#include <string>

#include "model/TrialRules.h"
#include "screens/projects/ProjectRules.h"
#include "ui/SceneManager.h"

class Human;
struct ProjectOrder;

namespace scenes {

using Effect = SceneManager::ReplaceEffect;

void ToFertilization(Human* wife, Effect effect, float duration);
void ToFamilyDetail(Human* person, Effect effect, float duration);
void ToNameChange(Human* person, Effect effect, float duration);
// The message is copied by the pop-up while it is built.
void ToNewRelationship(Human* person, const char* message, Effect effect, float duration);
void ToPropose(Human* woman, Effect effect, float duration);
void ToProposeAnimation(Human* woman, int rate, Effect effect, float duration);
void ToTitleNewGame(int mode, Effect effect, float duration);  // TitleNewGame::Mode
void ToTutorial(Human* wife, Effect effect, float duration);
void ToSucceedCheck(Human* son, Effect effect, float duration);
void ToProjectMemberList(ProjectKinds::PROJECT_TYPE type, Effect effect, float duration);
// The run copies the order while it is built, so a local record will do.
void ToProjectAnimation(const ProjectOrder& order, Effect effect, float duration);
void ToProjectResult(Human* person, const std::string& text, Effect effect, float duration);
void ToProjectResultPicture(const std::string& image, const std::string& text, Effect effect, float duration);
void ToTrial(Human* defendant, TrialRules::TRIAL_TYPE kind, Effect effect, float duration);
void ToTrialAnimation(Human* defendant, TrialRules::TRIAL_TYPE kind, int winRate, int money, Effect effect,
                      float duration);
void ToTrialResult(Human* defendant, const std::string& text, Effect effect, float duration);
void ToSucceedTrial(Human* brother, Effect effect, float duration);
void ToSucceedTrialResult(Human* brother, const std::string& text, Effect effect, float duration);
void ToEnding(const std::string& image, const std::string& text, Effect effect, float duration);
// The file list reads the host's list of importable files from the router's text.
void ToFileList(const std::string& list, Effect effect, float duration);

}  // namespace scenes
