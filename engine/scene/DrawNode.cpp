/*
 * Records shapes in the node's own space and replays them in the order they were added, tinted by
 * the node's displayed colour and opacity at each draw. The stored colours are never changed, so a
 * fade can be undone.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    node->autorelease();
    return node;
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4B color, float width) {
    shapes_.push_back({true, from, to, color, width});
}

void DrawNode::drawRect(const Rect& rect, Color4B fill) {
    shapes_.push_back({false, rect.origin, Vec2(rect.size.width, rect.size.height), fill, 0});
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    std::uint8_t opacity = getDisplayedOpacity();
    Color3B tint = getDisplayedColor();
    for (const Shape& s : shapes_) {
        // Each channel is scaled in integers and rounded down: 200 under a tint of 128 gives 25600
        // / 255 = 100, and 255 leaves a channel as it was.
        Color4B c(static_cast<std::uint8_t>(s.color.r * tint.r / 255),
                  static_cast<std::uint8_t>(s.color.g * tint.g / 255),
                  static_cast<std::uint8_t>(s.color.b * tint.b / 255),
                  static_cast<std::uint8_t>(s.color.a * opacity / 255));
        if (c.a == 0) continue;
        if (s.line) {
            renderer.drawLine(nodeToWorld.apply(s.from), nodeToWorld.apply(s.to), c, s.width);
        } else {
            AffineTransform at = nodeToWorld;
            // Moves the transform's origin to the rectangle's corner and keeps its axes: with a =
            // 2, c = 0 and tx = 10, a corner at x = 5 lands at 20.
            at.tx = nodeToWorld.a * s.from.x + nodeToWorld.c * s.from.y + nodeToWorld.tx;
            at.ty = nodeToWorld.b * s.from.x + nodeToWorld.d * s.from.y + nodeToWorld.ty;
            renderer.drawRect(Size(s.to.x, s.to.y), at, c);
        }
    }
}

}  // namespace engine
