/*
 * Shows a person's card and line as a screen of its own, with OK as the way out.
 */
#include "screens/courtship/NewRelationship.h"

#include "screens/courtship/NewRelationshipLayer.h"
#include "ui/CreateScreen.h"

engine::Scene* NewRelationship::scene(Human* human, const char* text) {
    return WrapInScene(create(human, text));
}

NewRelationship* NewRelationship::create(Human* human, const char* text) {
    return CreateScreen(new NewRelationship(), &NewRelationship::setUp, human, text);
}

bool NewRelationship::setUp(Human* human, const char* text) {
    if (!Base::init(true)) return false;
    SetMenuButton(COMMON_OK);
    // The false leaves out the dark backdrop. A null human yields no layer, and so no screen.
    NewRelationshipLayer* view = NewRelationshipLayer::create(human, text, false);
    if (!view) return false;
    view->setPosition(0, 0);
    addChild(view, 5);
    return true;
}
