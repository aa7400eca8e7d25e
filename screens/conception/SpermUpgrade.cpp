/*
 * Puts the upgrade rows on a screen of their own and leaves for the wife list once the back button
 * reports its command.
 */
#include "screens/conception/SpermUpgrade.h"

#include "app/GameState.h"
#include "screens/conception/SpermUpgradeLayer.h"
#include "ui/CreateScreen.h"
#include "ui/SceneManager.h"

engine::Scene* SpermUpgrade::scene() {
    return WrapInScene(create());
}

SpermUpgrade* SpermUpgrade::create() {
    return CreateScreen(new SpermUpgrade(), &SpermUpgrade::setUp);
}

bool SpermUpgrade::setUp() {
    if (!Base::init(true)) return false;
    // doNotification compares against this same "Back", so the two strings have to change
    // together.
    SetMenuButton(0, GameState::getInstance()->GetSystemString("BACK"), "Back");
    SpermUpgradeLayer* layer = SpermUpgradeLayer::create();
    // Without its rows the screen is not built at all.
    if (!layer) return false;
    layer->SetStatusLayer(GetStatusLayer());
    layer->setPosition(0, 0);
    addChild(layer);
    return true;
}

void SpermUpgrade::doNotification(const std::string& object) {
    if (object == "Back")
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_WIFE_LIST, nullptr,
                                               SceneManager::REPLACE_NONE, 0);
}
