#include "screens/succession/SucceedTrialResult.h"

#include <algorithm>
#include <vector>

#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/succession/Handover.h"
#include "ui/CreateScreen.h"
#include "ui/HumanPanel.h"
#include "ui/NodeHelpers.h"

namespace {

constexpr int kTextWidth = 620;

bool Holds(const std::vector<Human*>& list, const Human* human) {
    return std::find(list.begin(), list.end(), human) != list.end();
}

}  // namespace

engine::Scene* SucceedTrialResult::scene(Human* brother, std::string text) {
    return WrapInScene(create(brother, std::move(text)));
}

SucceedTrialResult* SucceedTrialResult::create(Human* brother, std::string text) {
    return CreateScreen(new SucceedTrialResult(), &SucceedTrialResult::setUp, brother, text);
}

bool SucceedTrialResult::setUp(Human* brother, const std::string& text) {
    GameData* game = GameState::getGame();
    if (!game || !Base::init(true)) return false;
    SetMenuButton(4, GameState::getInstance()->GetSystemString("NEXT"), "OK");

    // The brother list holds him until now; afterwards the dismissed persons
    // do. A brother in neither was never a rival (or is gone): he is not
    // touched, and the sequence simply goes on.
    if (brother && Holds(game->GetBrother(), brother)) {
        game->EraseBrother(brother);
        game->AddDismissed(brother);
    } else if (!brother || !Holds(game->GetDismissed(), brother)) {
        engine::log("succession: the trial's brother is not a rival of this family");
        brother = nullptr;
    }
    brother_ = brother;

    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    if (brother) {
        HumanPanel* panel = HumanPanel::create(brother);
        if (panel) {
            panel->setPosition(static_cast<float>(w / 2), static_cast<float>(h / 2 + 100));
            addChild(panel, 10);
        }
    }
    // The outcome can run to two long lines (who left, what the loss cost).
    FitLabel(CreateLabel(this, LabelDef(text.c_str()).At(w / 2, 200)), kTextWidth);
    return true;
}

void SucceedTrialResult::doNotification(const std::string& object) {
    if (object == "OK") succession::NextRival(GameState::getGame());
}
