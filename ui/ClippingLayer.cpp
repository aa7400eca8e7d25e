/*
 * Draws a layer through a clip rectangle that follows the layer's position; without a rectangle it
 * draws like a plain layer.
 */
#include "ui/ClippingLayer.h"

#include "engine/render/Renderer.h"

ClippingLayer* ClippingLayer::create() {
    auto* layer = new ClippingLayer();
    layer->autorelease();
    return layer;
}

void ClippingLayer::SetClipping(const engine::Rect& rect) {
    clipRect_ = rect;
    clipping_ = true;
}

void ClippingLayer::visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) {
    if (!clipping_ || !isVisible()) {
        engine::Layer::visit(renderer, parentToWorld);
        return;
    }
    // If the layer's origin lands at (100, 50) in the world, a rectangle starting at (0, 10) clips
    // from (100, 60).
    engine::Vec2 world = parentToWorld.concat(nodeToParentTransform()).apply(engine::Vec2(0, 0));
    renderer.pushClip(engine::Rect(clipRect_.origin.x + world.x, clipRect_.origin.y + world.y,
                                   clipRect_.size.width, clipRect_.size.height));
    engine::Layer::visit(renderer, parentToWorld);
    renderer.popClip();
}
