/*
 * Shows the credits picture in the middle of the window, with a Back button whose id
 * doNotification turns into a change to the title.
 */
#include "screens/front/Staff.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

engine::Scene* Staff::scene() {
    return WrapInScene(create());
}

Staff* Staff::create() {
    return CreateScreen(new Staff(), &Staff::setUp);
}

bool Staff::setUp() {
    if (!Base::init(false)) return false;
    GameState* state = GameState::getInstance();
    // The caption follows the language, but the id "Back" is fixed and must match the text
    // compared in doNotification.
    SetMenuButton(0, state->GetSystemString("BACK"), "Back");
    const engine::Size win = engine::Director::instance().winSize();
    CreateSprite(this, SpriteDef(state->GetResource("STAFF"))
                           .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2)
                           .ZOrder(-1));
    return true;
}

void Staff::doNotification(const std::string& object) {
    if (object == "Back") {
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_TITLE, nullptr, SceneManager::REPLACE_FADE,
                                               0.5f);
    }
}
