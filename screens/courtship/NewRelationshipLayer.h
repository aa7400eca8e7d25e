#pragma once
// The announcement of a new person in the household or the girlfriend list:
// the person's card and one line ("<name><text>"). It takes every touch and
// posts "Relationship" ("Touch") when one ends on it; whoever opened it
// decides what that means (the place list closes it, the full announcement
// screen ignores it).
#include "engine/scene/Layer.h"

class Human;

class NewRelationshipLayer : public engine::Layer {
public:
    static constexpr const char* kNotification = "Relationship";
    enum Tag { TAG_BACKDROP = 100, TAG_PANEL = 101, TAG_TEXT = 102 };

    // `text` is shown as given (already localised) right after the name; the
    // flag adds a half-dark backdrop over the screen below. Null for a null
    // person or when a part cannot be made.
    static NewRelationshipLayer* create(Human* human, const char* text, bool backdrop);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

protected:
    NewRelationshipLayer() = default;
    bool setUp(Human* human, const char* text, bool backdrop);
};
