/*
 * Draws one line across the full window width at kBandTop, asking for the window size on every
 * draw.
 */
#include "screens/conception/LineLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

LineLayer* LineLayer::create() {
    return engine::autoreleased(new LineLayer());
}

void LineLayer::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    const float width = engine::Director::instance().winSize().width;
    // Both ends pass through nodeToWorld, so the line follows the layer's own position.
    renderer.drawLine(nodeToWorld.apply(engine::Vec2(0, kBandTop)),
                      nodeToWorld.apply(engine::Vec2(width, kBandTop)), engine::Color4B(75, 75, 209, 255));
}
