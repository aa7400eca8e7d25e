#pragma once
// The small panel of the main screen with the numbers of wives, sons and
// daughters living at home.
#include "engine/scene/Layer.h"

class FamilyNumberLayer : public engine::Layer {
public:
    static FamilyNumberLayer* create();

protected:
    FamilyNumberLayer() = default;
    bool setUp();
};
