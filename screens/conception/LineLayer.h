#pragma once
// The top of the shooting band: a line across the window at y = 120.
#include "engine/scene/Layer.h"

class LineLayer : public engine::Layer {
public:
    static constexpr float kBandTop = 120;

    static LineLayer* create();
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

protected:
    LineLayer() = default;
};
