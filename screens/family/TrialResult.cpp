#include "screens/family/TrialResult.h"

#include <algorithm>
#include <vector>

#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "ui/CreateScreen.h"
#include "ui/HumanPanel.h"
#include "ui/NodeHelpers.h"

engine::Scene* TrialResult::scene(Human* defendant, std::string text) {
    return WrapInScene(create(defendant, text));
}

TrialResult* TrialResult::create(Human* defendant, const std::string& text) {
    return CreateScreen(new TrialResult(), &TrialResult::setUp, defendant, text);
}

bool TrialResult::setUp(Human* defendant, const std::string& text) {
    if (!defendant || !GameState::getGame()) return false;
    if (!Base::init(true)) return false;
    defendant_ = engine::RefPtr<Human>(defendant);
    SetMenuButton(COMMON_OK);

    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    // A long outcome (a name and the money lost) wraps inside the screen.
    if (!CreateLabel(this,
                     LabelDef(text.c_str()).At(w / 2, 200).Box(kTextWidth, 0, engine::TextAlign::Center)))
        return false;
    SendAway(defendant);
    // The card is made after she has left, so it no longer marks her as
    // living at home; and since she has left, the screen shows even without it.
    if (HumanPanel* card = HumanPanel::create(defendant)) {
        card->setPosition(static_cast<float>(w / 2), static_cast<float>(h / 2 + 100));
        addChild(card, 0);
    }
    return true;
}

bool TrialResult::SendAway(Human* defendant) {
    GameData* game = GameState::getGame();
    if (!game || !defendant) return false;
    if (defendant == game->GetMe()) {
        engine::log("TrialResult: the head stays in the family");
        return false;
    }
    std::vector<Human*>& family = game->GetFamily();
    if (std::find(family.begin(), family.end(), defendant) == family.end()) {
        engine::log("TrialResult: the defendant is no longer in the family; nothing to remove");
        return false;
    }
    game->EraseFamily(defendant);
    // The family's reference moves to the dismissed list, which keeps her
    // alive for the cards still showing her until the game ends.
    game->AddDismissed(defendant);
    return true;
}
