/*
 * Places a NewRelationshipLayer in the common frame with an OK button, without the backdrop, since
 * the card has this screen to itself.
 */
#include "screens/courtship/NewRelationship.h"

#include "screens/courtship/NewRelationshipLayer.h"

engine::Scene* NewRelationship::scene(Human* human, const char* text) {
    return WrapInScene(create(human, text));
}

NewRelationship* NewRelationship::create(Human* human, const char* text) {
    auto* screen = new NewRelationship();
    if (!screen->setUp(human, text)) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

bool NewRelationship::setUp(Human* human, const char* text) {
    if (!Base::init(true)) return false;
    SetMenuButton(COMMON_OK);
    NewRelationshipLayer* view = NewRelationshipLayer::create(human, text, false);
    // A null person ends here as well: the layer refuses it and the screen is dropped.
    if (!view) return false;
    view->setPosition(0, 0);
    addChild(view, 5);
    return true;
}
