#pragma once
// The full-screen announcement of a person: a wedding, a new idol, ... The
// card and its line stay until OK leads back to the main screen; touching
// the card does nothing here.
#include "ui/Base.h"

namespace engine {
class Scene;
}

class Human;

class NewRelationship : public Base {
public:
    // `text` is shown as given (already localised) after the person's name.
    // The router hands it over as the request's second pointer.
    static engine::Scene* scene(Human* human, const char* text);
    static NewRelationship* create(Human* human, const char* text);

protected:
    NewRelationship() = default;
    bool setUp(Human* human, const char* text);
};
