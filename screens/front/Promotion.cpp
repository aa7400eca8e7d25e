/*
 * Shows a heading and a message on a card over the title picture and leads back to the title.
 * setUp builds everything once, and the Back button reports to doNotification, which changes the
 * scene.
 */
#include "screens/front/Promotion.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

engine::Scene* Promotion::scene() {
    return WrapInScene(create());
}

Promotion* Promotion::create() {
    return CreateScreen(new Promotion(), &Promotion::setUp);
}

// The positions hang on the screen's centre: the card sits 100 above it, the heading 75 above the
// card's centre and the message 25 below it.
bool Promotion::setUp() {
    if (!Base::init(false)) return false;
    GameState* state = GameState::getInstance();
    const int w = static_cast<int>(engine::Director::instance().winSize().width);
    const int h = static_cast<int>(engine::Director::instance().winSize().height);
    CreateSprite(this, SpriteDef(state->GetResource("TITLE_BG")).At(w / 2, h / 2).ZOrder(-1));
    // The words sit on a card so they read well over the bright picture.
    CreateSprite(this, SpriteDef(state->GetResource("MESSAGE_BOX")).At(w / 2, h / 2 + 100));
    engine::Label* title = CreateLabel(this, LabelDef(state->GetSystemString("PROMOTION_TITLE"))
                                                 .At(w / 2, h / 2 + 175)
                                                 .FontSize(44)
                                                 .Color(engine::Color3B(92, 56, 30)));
    // The message gets a box kTextWidth wide to wrap in, while the heading stays on one line and
    // is shrunk to that same width.
    engine::Label* message = CreateLabel(this, LabelDef(state->GetSystemString("PROMOTION_MESSAGE"))
                                                   .At(w / 2, h / 2 + 75)
                                                   .FontSize(30)
                                                   .Box(kTextWidth, 0, engine::TextAlign::Center)
                                                   .Color(engine::Color3B(0, 0, 0)));
    // Both texts are required, so a missing one fails the whole screen, and this check has to come
    // before FitLabel uses the title.
    if (!title || !message) return false;
    FitLabel(title, kTextWidth);
    SetMenuButton(COMMON_BACK);
    return true;
}

void Promotion::doNotification(const std::string& object) {
    if (object == "Back") {
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_TITLE, 0, SceneManager::REPLACE_FADE,
                                               0.5f);
    }
}
