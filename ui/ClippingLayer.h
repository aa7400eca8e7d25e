#pragma once
// A layer that, once given a rectangle, draws itself and its children only
// inside it.
#include "engine/base/Types.h"
#include "engine/scene/Layer.h"

class ClippingLayer : public engine::Layer {
public:
    static ClippingLayer* create();

    // In the layer's own coordinates; turns clipping on.
    void SetClipping(const engine::Rect& rect);
    bool IsClipping() const { return clipping_; }
    const engine::Rect& GetClippingRect() const { return clipRect_; }

    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) override;

protected:
    ClippingLayer() = default;

private:
    bool clipping_ = false;
    engine::Rect clipRect_;
};
