/*
 * Puts a heading and a message on a card over the title picture, and fades back to the title when
 * doNotification receives "Back". scene() wraps what create() returns, and create() hands out a
 * screen when setUp() has succeeded, null otherwise.
 */
#include "screens/front/Promotion.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

engine::Scene* Promotion::scene() {
    return WrapInScene(create());
}

Promotion* Promotion::create() {
    auto* screen = new Promotion();
    if (!screen->setUp()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

bool Promotion::setUp() {
    if (!Base::init(false)) return false;
    GameState* state = GameState::getInstance();
    const int w = static_cast<int>(engine::Director::instance().winSize().width);
    const int h = static_cast<int>(engine::Director::instance().winSize().height);
    CreateSprite(this, state->GetResource("TITLE_BG"), w / 2, h / 2, -1, -1);
    // The words sit on a card so they read well over the bright picture.
    CreateSprite(this, state->GetResource("MESSAGE_BOX"), w / 2, h / 2 + 100, 0, -1);
    engine::Label* title = CreateLabel(this, state->GetSystemString("PROMOTION_TITLE"), w / 2, h / 2 + 175,
                                       44, engine::Color3B(92, 56, 30), 20, -1);
    engine::Label* message =
        CreateLabel(this, state->GetSystemString("PROMOTION_MESSAGE"), w / 2, h / 2 + 75, 30, kTextWidth, 0,
                    engine::TextAlign::Center, engine::Color3B(0, 0, 0), 20, -1);
    // Both labels are required: if either is missing, setUp fails and create() returns null. The
    // check comes before FitLabel, which is handed the title.
    if (!title || !message) return false;
    FitLabel(title, kTextWidth);
    SetMenuButton(COMMON_BACK);
    return true;
}

// Any string other than "Back" is ignored and the screen stays as it is.
void Promotion::doNotification(const std::string& object) {
    if (object == "Back") {
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_TITLE, 0, SceneManager::REPLACE_FADE,
                                               0.5f);
    }
}
