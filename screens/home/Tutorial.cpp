/*
 * Puts up a picture with a NEXT button and a caption, then hands the wife it was given on to the
 * next scene. She is stored and passed through; nothing here reads her. Control returns through
 * doNotification, where the "NEXT" string given to SetMenuButton is the one answer acted on.
 */
#include "screens/home/Tutorial.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "screens/SceneRoutes.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

engine::Scene* Tutorial::scene(Human* wife) {
    return WrapInScene(create(wife));
}

Tutorial* Tutorial::create(Human* wife) {
    return CreateScreen(new Tutorial(), &Tutorial::setUp, wife);
}

bool Tutorial::setUp(Human* wife) {
    wife_ = wife;
    if (!Base::init(false)) return false;
    GameState* state = GameState::getInstance();
    SetMenuButton(4, state->GetSystemString("NEXT"), "NEXT");
    const engine::Size win = engine::Director::instance().winSize();
    CreateSprite(this, SpriteDef(state->GetResource("TUTORIAL"))
                           .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2 + 50));
    // A held finger fires once unless the setting says otherwise, and the
    // setting lives far from here: say where. In the bar, left of NEXT.
    CreateLabel(this, LabelDef(state->GetSystemString("TUTORIAL_AUTO_SHOT"))
                          .At(kAutoShotX, kAutoShotY)
                          .FontSize(20)
                          .Box(kAutoShotWidth, 0, engine::TextAlign::Center)
                          .ZOrder(200)
                          .Tag(TAG_AUTO_SHOT));
    return true;
}

void Tutorial::doNotification(const std::string& object) {
    if (object != "NEXT") return;
    // The mark is set before the scene changes. Without a loaded game it is skipped, and the fade
    // to the next scene starts all the same.
    if (GameData* game = GameState::getGame()) game->TutorialOK(0);
    scenes::ToFertilization(wife_, SceneManager::REPLACE_FADE, 0.5f);
}
