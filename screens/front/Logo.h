#pragma once
// The first screen of every run: the maker's logo while the texts, images and
// sounds are read, then the title screen.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class Logo : public engine::Layer {
public:
    // Also fills the scene router's table, so the title can be reached.
    static engine::Scene* scene();
    static Logo* create();

    void GotoTitle();

protected:
    Logo() = default;
    bool setUp();
};
