/*
 * Puts the title picture and a dark sheet into a screen at depths -20 and -19, so the sheet covers
 * the picture and both stay beneath children added at 0 or above. At alpha 215 of 255 about a
 * sixth of the picture shows through.
 */
#include "screens/tree/Backdrop.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "ui/NodeHelpers.h"

namespace tree {

void AddBackdrop(engine::Node* screen) {
    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    CreateSprite(screen,
                 SpriteDef(GameState::getInstance()->GetResource("TITLE_BG")).At(w / 2, h / 2).ZOrder(-20));
    if (engine::LayerColor* shade =
            engine::LayerColor::create(engine::Color4B(10, 8, 20, 215), win.width, win.height)) {
        shade->setAnchorPoint(engine::Vec2(0, 0));
        screen->addChild(shade, -19);
    }
}

}  // namespace tree
