/*
 * Gives a screen its common frame: an optional status bar, a bottom button bar and a way back. The
 * name of a pressed button arrives as a "MENU" notification, and doNotification turns "Back" or
 * "OK" into a change of scene. The back key presses the same button, so key and tap share one
 * path. Layers are looked up by tag on each call, so the helpers do nothing when a layer is
 * absent.
 */
#include "ui/Base.h"

#include "app/GameState.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "ui/MenuLayer.h"
#include "ui/SceneManager.h"
#include "ui/StatusLayer.h"

Base::Base()
    : backScene_(SceneManager::SCENE_MAIN_MENU),
      backEffect_(SceneManager::REPLACE_FADE),
      backDuration_(0.5f) {}

Base::~Base() {
    // The observer's lambda holds this, so it must not outlive the screen.
    engine::NotificationCenter::instance().removeObserver(this, "MENU");
}

bool Base::init(bool withStatusBar) {
    if (withStatusBar) {
        StatusLayer* status = StatusLayer::create();
        if (!status) return false;
        status->setPosition(0, 0);
        addChild(status, 0, TAG_STATUS_LAYER);
    }
    MenuLayer* menu = MenuLayer::create();
    if (!menu) return false;
    menu->setPosition(0, 0);
    addChild(menu, 0, TAG_MENU_LAYER);
    // Registered only once the layers exist, so a failed init leaves no observer behind.
    engine::NotificationCenter::instance().addObserver(
        this, "MENU", [this](const std::string& object) { doNotification(object); });
    setKeypadEnabled(true);
    return true;
}

void Base::keyBackClicked() {
    MenuLayer* menu = GetMenuLayer();
    if (!menu || !menu->isVisible() || !menu->GetMenu() || !menu->GetMenu()->isEnabled()) return;
    for (int slot = 0; slot < MenuLayer::kSlotCount; ++slot) {
        const std::string name = menu->GetButtonName(slot);
        if (name != "Back" && name != "BACK") continue;
        engine::MenuItem* button = menu->GetButton(slot);
        // A hidden or disabled Back button ends the search with the key not consumed.
        if (!button || !button->isVisible() || !button->isEnabled()) return;
        engine::Director::instance().consumeBackKey();
        menu->menuButtonPush(button);
        return;
    }
}

// An override has to call this for names it doesn't handle, or the way back is lost.
void Base::doNotification(const std::string& object) {
    if (object == "Back" || object == "OK") {
        SceneManager::getInstance()->NextScene(
            backScene_, 0, static_cast<SceneManager::ReplaceEffect>(backEffect_), backDuration_);
    }
}

void Base::SetMenuButton(int slot, const char* caption, const char* name) {
    if (MenuLayer* menu = GetMenuLayer()) menu->SetMenuButton(slot, caption, name);
}

void Base::SetMenuButton(COMMON_MENU button) {
    GameState* state = GameState::getInstance();
    switch (button) {
        case COMMON_BACK:
            SetMenuButton(0, state->GetSystemString("BACK"), "Back");
            break;
        case COMMON_OK:
            SetMenuButton(4, state->GetSystemString("OK"), "OK");
            break;
    }
}

void Base::ShowMenuButton(int slot, bool shown) {
    if (MenuLayer* menu = GetMenuLayer()) menu->SetMenuButtonVisible(slot, shown);
}

void Base::RefuseMenuButton(int slot, std::function<std::string()> reason) {
    if (MenuLayer* menu = GetMenuLayer()) menu->SetMenuButtonRefusal(slot, std::move(reason));
}

void Base::EnableMenuButton(int slot, bool enabled) {
    if (MenuLayer* menu = GetMenuLayer()) menu->SetMenuButtonEnable(slot, enabled);
}

// Takes whole seconds, so the default of 0.5 can't be set again through here.
void Base::SetBackSceneID(int scene, int effect, int seconds) {
    backScene_ = scene;
    backEffect_ = effect;
    backDuration_ = static_cast<float>(seconds);
}

StatusLayer* Base::GetStatusLayer() {
    return dynamic_cast<StatusLayer*>(getChildByTag(TAG_STATUS_LAYER));
}

MenuLayer* Base::GetMenuLayer() {
    // Gives null both for a missing child and for one of another type.
    return dynamic_cast<MenuLayer*>(getChildByTag(TAG_MENU_LAYER));
}

void Base::ShowStatusBar(bool shown) {
    if (StatusLayer* status = GetStatusLayer()) status->setVisible(shown);
}

void Base::ShowMenuLayer(bool shown) {
    if (MenuLayer* menu = GetMenuLayer()) menu->setVisible(shown);
}

engine::Scene* Base::WrapInScene(engine::Node* layer) {
    // Passing null through lets a caller wrap the result of a create call without checking it
    // first.
    if (!layer) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->addChild(layer);
    return scene;
}
