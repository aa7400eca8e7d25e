#include "engine/scene/ClipNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

ClipNode* ClipNode::create() {
    auto* node = new ClipNode();
    node->autorelease();
    return node;
}

ClipNode* ClipNode::create(Size size) {
    ClipNode* node = create();
    node->setContentSize(size);
    return node;
}

namespace {
Rect transformedBounds(const AffineTransform& t, const Rect& r) {
    Vec2 corners[4] = {t.apply({r.minX(), r.minY()}), t.apply({r.maxX(), r.minY()}),
                       t.apply({r.minX(), r.maxY()}), t.apply({r.maxX(), r.maxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}
}  // namespace

Rect ClipNode::worldClipRect() const {
    Rect local = clipRect_;
    if (local.size.width <= 0 || local.size.height <= 0)
        local = Rect(0, 0, getContentSize().width, getContentSize().height);
    return transformedBounds(nodeToWorldTransform(), local);
}

void ClipNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clipping_) return Node::visit(renderer, parentToWorld);
    Rect local = clipRect_;
    if (local.size.width <= 0 || local.size.height <= 0)
        local = Rect(0, 0, getContentSize().width, getContentSize().height);
    renderer.pushClip(transformedBounds(parentToWorld.concat(nodeToParentTransform()), local));
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

}  // namespace engine
