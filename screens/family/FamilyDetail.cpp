/*
 * Shows one person's card, with a rename button if that person is a child. The target of BACK is a
 * single value shared by all cards: setUp reads it once, so ReturnTo has to be called before the
 * card is built, and a later call affects only the next one.
 */
#include "screens/family/FamilyDetail.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "ui/CreateScreen.h"
#include "ui/HumanPanel.h"
#include "ui/SceneManager.h"

int& FamilyDetail::BackScene() {
    static int scene = SceneManager::SCENE_FAMILY_LIST;
    return scene;
}

void FamilyDetail::ReturnTo(int scene) {
    BackScene() = scene;
}

engine::Scene* FamilyDetail::scene(Human* person) {
    return WrapInScene(create(person));
}

FamilyDetail* FamilyDetail::create(Human* person) {
    return CreateScreen(new FamilyDetail(), &FamilyDetail::setUp, person);
}

bool FamilyDetail::setUp(Human* person) {
    if (!person || !GameState::getGame()) return false;
    if (!Base::init(true)) return false;
    person_ = person;
    SetMenuButton(COMMON_BACK);
    SetBackSceneID(BackScene(), SceneManager::REPLACE_NONE, 0);
    // The message "Name" must match the one doNotification tests for; other messages go on to the
    // base class.
    if (person->IsChild()) SetMenuButton(4, GameState::getInstance()->GetSystemString("NAME_CHANGE"), "Name");

    HumanPanel* card = HumanPanel::create(person);
    if (!card) return false;
    const engine::Size win = engine::Director::instance().winSize();
    card->setPosition(win.width / 2, win.height / 2);
    addChild(card, 0);
    return true;
}

void FamilyDetail::doNotification(const std::string& object) {
    if (object == "Name") {
        scenes::ToNameChange(person_, SceneManager::REPLACE_NONE, 0);
        return;
    }
    Base::doNotification(object);
}
