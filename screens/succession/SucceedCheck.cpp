/*
 * Shows the head beside the chosen son and, on OK, performs the handover. setUp admits just a son
 * who is an heir at that moment; HandOver checks him again, since the family may have changed
 * while the screen was up. Back opens the succession screen, whose setUp clears the rivals, and OK
 * leads on to the end screen.
 */
#include "screens/succession/SucceedCheck.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "screens/succession/Handover.h"
#include "ui/CreateScreen.h"
#include "ui/HumanPanel.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

engine::Scene* SucceedCheck::scene(Human* son) {
    return WrapInScene(create(son));
}

SucceedCheck* SucceedCheck::create(Human* son) {
    return CreateScreen(new SucceedCheck(), &SucceedCheck::setUp, son);
}

bool SucceedCheck::setUp(Human* son) {
    GameData* game = GameState::getGame();
    // A son who has taken over already (or left) cannot be chosen again.
    if (!game || !game->GetMe() || !succession::IsHeir(game, son)) return false;
    if (!Base::init(true)) return false;
    son_ = son;
    GameState* state = GameState::getInstance();
    // The last argument is the string that doNotification compares, so both places must change
    // together.
    SetMenuButton(0, state->GetSystemString("BACK"), "Back");
    SetMenuButton(4, state->GetSystemString("NEXT"), "OK");

    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    HumanPanel* head = HumanPanel::create(game->GetMe());
    HumanPanel* heir = HumanPanel::create(son);
    if (!head || !heir) return false;
    // On a screen 640 wide the two cards are placed at x 160 and 480.
    head->setPosition(static_cast<float>(w / 2 - 160), static_cast<float>(h / 2 + 160));
    heir->setPosition(static_cast<float>(w / 2 + 160), static_cast<float>(h / 2 + 160));
    addChild(head, 10);
    addChild(heir, 10);
    // What cannot be undone is said before it is confirmed.
    if (engine::Label* explain = CreateLabel(this, LabelDef(state->GetSystemString("SUCCEED_EXPLAIN"))
                                                       .At(w / 2, kExplainTop)
                                                       .FontSize(20)
                                                       .Box(kExplainWidth, 0, engine::TextAlign::Center)
                                                       .Tag(TAG_EXPLAIN)))
        explain->setAnchorPoint(engine::Vec2(0.5f, 1));
    // The explanation hangs from its top edge at 405 and grows down towards this question at 250,
    // so a longer text has to end above it.
    CreateLabel(this, LabelDef(state->GetSystemString("SUCCEED_CHECK")).At(w / 2, 250));
    return true;
}

void SucceedCheck::doNotification(const std::string& object) {
    SceneManager* router = SceneManager::getInstance();
    if (object == "Back") {
        router->NextScene(SceneManager::SCENE_SUCCEED, nullptr, SceneManager::REPLACE_NONE, 0);
    } else if (object == "OK") {
        // The son is forgotten once he has taken over: a second NEXT records
        // the old head only once.
        Human* son = son_;
        // Cleared before the call, so a second OK passes null, which IsHeir refuses: HandOver then
        // changes nothing and no scene is opened.
        son_ = nullptr;
        if (!succession::HandOver(GameState::getGame(), son)) return;
        router->NextScene(SceneManager::SCENE_SUCCEED_END, nullptr, SceneManager::REPLACE_NONE, 0);
    }
}
