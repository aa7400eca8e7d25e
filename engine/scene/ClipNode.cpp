/*
 * Brackets the ordinary node drawing with a clip pushed before the subtree and popped after it. A
 * hidden node or one with clipping off pushes nothing, so pushes and pops stay paired.
 */
#include "engine/scene/ClipNode.h"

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

Rect ClipNode::localClipRect() const {
    // Either side at zero or less counts as unset, so 100x0 also selects the content rectangle.
    if (clipRect_.size.width > 0 && clipRect_.size.height > 0) return clipRect_;
    return Rect(0, 0, getContentSize().width, getContentSize().height);
}

Rect ClipNode::worldClipRect() const {
    return transformedBounds(nodeToWorldTransform(), localClipRect());
}

void ClipNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clipping_) return Node::visit(renderer, parentToWorld);
    renderer.pushClip(transformedBounds(parentToWorld.concat(nodeToParentTransform()), localClipRect()));
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

}  // namespace engine
