/*
 * Builds a half-transparent strip with three pairs of head picture and count, read once from the
 * running game, so a later change in the family needs a new panel.
 */
#include "screens/home/FamilyNumberLayer.h"

#include <string>

#include "app/GameState.h"
#include "engine/scene/Sprite.h"
#include "model/GameData.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"

FamilyNumberLayer* FamilyNumberLayer::create() {
    return CreateScreen(new FamilyNumberLayer(), &FamilyNumberLayer::setUp);
}

bool FamilyNumberLayer::setUp() {
    GameData* game = GameState::getGame();
    if (!game) return false;
    const engine::Size size(270, 50);
    setContentSize(size);
    engine::LayerColor* shade =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), size.width, size.height);
    if (!shade) return false;
    shade->setAnchorPoint(engine::Vec2(0, 0));
    shade->setPosition(0, 0);
    addChild(shade);

    GameState* state = GameState::getInstance();
    const char* heads[] = {"WIFE_HEAD", "SON_HEAD", "DAUGHTER_HEAD"};
    const int counts[] = {game->GetWifeNumber(true), game->GetSonNumber(true), game->GetDaughterNumber(true)};
    // Each pair takes 90 of the 270 width: pictures start at 0, 90 and 180, their counts stand at
    // 65, 155 and 245. heads and counts must keep the same order.
    for (int i = 0; i < 3; ++i) {
        if (engine::Sprite* head =
                CreateSprite(this, SpriteDef(state->GetResource(heads[i])).At(90 * i, 25))) {
            head->setScale(0.7f);
            head->setAnchorPoint(engine::Vec2(0, 0.5f));
        }
        CreateLabel(this, LabelDef(std::to_string(counts[i]).c_str()).At(90 * i + 65, 25).FontSize(28));
    }
    return true;
}
