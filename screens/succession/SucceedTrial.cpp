/*
 * Announces the charge of one rival and opens his trial on OK. NextRival leads here with the front
 * of the brother list, and this screen leaves that list alone: the brother stays on it until
 * SucceedTrialResult moves him to the dismissed persons. The screen keeps just his pointer and
 * relies on the list in the meantime.
 */
#include "screens/succession/SucceedTrial.h"

#include <algorithm>
#include <vector>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "ui/CreateScreen.h"
#include "ui/HumanPanel.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

engine::Scene* SucceedTrial::scene(Human* brother) {
    return WrapInScene(create(brother));
}

SucceedTrial* SucceedTrial::create(Human* brother) {
    return CreateScreen(new SucceedTrial(), &SucceedTrial::setUp, brother);
}

bool SucceedTrial::setUp(Human* brother) {
    GameData* game = GameState::getGame();
    if (!game || !brother) return false;
    // Only the brother list keeps a rival alive; anyone else may be gone.
    const std::vector<Human*>& rivals = game->GetBrother();
    // std::find compares addresses and reads nothing through brother, so a pointer to someone gone
    // is refused before HumanPanel or GetName would use it.
    if (std::find(rivals.begin(), rivals.end(), brother) == rivals.end()) return false;
    if (!Base::init(true)) return false;
    brother_ = brother;
    GameState* state = GameState::getInstance();
    SetMenuButton(4, state->GetSystemString("NEXT"), "OK");

    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    HumanPanel* panel = HumanPanel::create(brother);
    if (!panel) return false;
    panel->setPosition(static_cast<float>(w / 2), static_cast<float>(h / 2 + 80));
    addChild(panel, 10);
    std::string line = state->GetSystemString("CHARGE_YOU");
    ReplaceString(line, "%1", brother->GetName());
    // Fitted only after the name is in, as the name decides how wide the line runs.
    FitLabel(CreateLabel(this, LabelDef(line.c_str()).At(w / 2, 250)), 620);
    return true;
}

void SucceedTrial::doNotification(const std::string& object) {
    // No "Back": the trial cannot be avoided.
    if (object != "OK" || !brother_) return;
    scenes::ToTrial(brother_, kTrialKind, SceneManager::REPLACE_NONE, 0);
}
