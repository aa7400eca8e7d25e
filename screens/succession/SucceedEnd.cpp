/*
 * Presents the new head with his card and name after the handover. It reads him from GetMe, so it
 * has to open after HandOver has called Succeed; any earlier it would show the old head. Its one
 * button, OK, passes control to NextRival, which picks the scene that follows.
 */
#include "screens/succession/SucceedEnd.h"

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/succession/Handover.h"
#include "ui/CreateScreen.h"
#include "ui/HumanPanel.h"
#include "ui/NodeHelpers.h"

engine::Scene* SucceedEnd::scene() {
    return WrapInScene(create());
}

SucceedEnd* SucceedEnd::create() {
    return CreateScreen(new SucceedEnd(), &SucceedEnd::setUp);
}

bool SucceedEnd::setUp() {
    GameData* game = GameState::getGame();
    if (!game || !game->GetMe() || !Base::init(true)) return false;
    GameState* state = GameState::getInstance();
    SetMenuButton(4, state->GetSystemString("NEXT"), "OK");

    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    HumanPanel* head = HumanPanel::create(game->GetMe());
    if (!head) return false;
    head->setPosition(static_cast<float>(w / 2), static_cast<float>(h / 2 + 80));
    addChild(head, 10);
    // A copy of the text, so that filling in the name leaves the stored string alone.
    std::string line = state->GetSystemString("SUCCEED_DONE");
    ReplaceString(line, "%1", game->GetMe()->GetName());
    // Long names in English run wider than the screen.
    FitLabel(CreateLabel(this, LabelDef(line.c_str()).At(w / 2, 250)), 620);
    return true;
}

void SucceedEnd::doNotification(const std::string& object) {
    if (object == "OK") succession::NextRival(GameState::getGame());
}
