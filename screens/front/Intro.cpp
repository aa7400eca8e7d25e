/*
 * Shows the introduction text in the middle of the window, over the common base screen, with an OK
 * button that the base class handles.
 */
#include "screens/front/Intro.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"

engine::Scene* Intro::scene() {
    return WrapInScene(create());
}

Intro* Intro::create() {
    return CreateScreen(new Intro(), &Intro::setUp);
}

bool Intro::setUp() {
    if (!Base::init(false)) return false;
    // The inherited OK leads to the main screen with a fade.
    SetMenuButton(COMMON_OK);
    const engine::Size win = engine::Director::instance().winSize();
    // The text wraps inside a box of 640 by 760 whose centre is the centre of the window.
    CreateLabel(this, LabelDef(GameState::getInstance()->GetSystemString("INTRO"))
                          .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2)
                          .Box(640, 760, engine::TextAlign::Center)
                          .ZOrder(100)
                          .Tag(0));
    return true;
}
