/*
 * Gives courtship tests their ways to put a girlfriend in the running game, read the bottom bar
 * and count stubbed scene requests. The bar is looked up afresh through the screen shown at each
 * call, so a missing screen, bar or button simply reads as not shown and not enabled.
 */
#include "tests/screens/courtship/CourtshipFixture.h"

#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "ui/Base.h"
#include "ui/MenuLayer.h"

Human* CourtshipFixture::addGirlfriend(int age, const std::string& firstName) {
    // Made as a place makes her (a woman's face and sex), without the place's draws.
    Human* woman = new Human(nullptr, Human::TYPE_WIFE);
    woman->SetAge(age);
    woman->SetLife(100);
    woman->SetFirstName(firstName);
    woman->SetLastName("Lee");
    // The list takes over the reference from new, so a test that erases her must also release her.
    game()->AddGirlfriend(woman);
    return woman;
}

engine::MenuItem* CourtshipFixture::menuButton(int slot) const {
    Base* screen = shown<Base>();
    MenuLayer* bar = screen ? screen->GetMenuLayer() : nullptr;
    return bar ? bar->GetButton(slot) : nullptr;
}

bool CourtshipFixture::menuButtonShown(int slot) const {
    engine::MenuItem* button = menuButton(slot);
    return button && button->isVisibleInTree();
}

bool CourtshipFixture::menuButtonEnabled(int slot) const {
    engine::MenuItem* button = menuButton(slot);
    return button && button->isEnabled();
}

void CourtshipFixture::tapMenu(int slot) {
    // A raw touch at the slot, sent whether or not its button is there, visible or enabled.
    tap(static_cast<float>(MenuLayer::SlotX(slot)), 50);
}

int CourtshipFixture::requests(int scene) const {
    int n = 0;
    for (const StubbedRequest& r : stubbed()) n += r.scene == scene;
    return n;
}
