// Transforms, colour inheritance and drawing order of Node.
#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

AffineTransform Node::nodeToParentTransform() const {
    constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
    // Clockwise on screen is a negative angle in y-up design space.
    float radians = -rotation_ * kRadiansPerDegree;
    float cs = std::cos(radians), sn = std::sin(radians);
    AffineTransform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    float ax = anchor_.x * contentSize_.width;
    float ay = anchor_.y * contentSize_.height;
    // Solves for the translation that lands the anchor on position_. For a 100 x 50 node anchored
    // at its centre, scaled by 2 and placed at (200, 100), tx = 200 - 2 * 50 = 100 and ty = 100 -
    // 2 * 25 = 50.
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // concat applies its argument first, so each ancestor goes on the outside. Nothing is cached;
    // each call recomputes the whole chain.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverted();
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::getWorldPosition() const {
    // position_ is already in the parent's space, so this node's own scale, rotation and anchor
    // play no part.
    return parent_ ? parent_->convertToWorldSpace(position_) : position_;
}

Rect Node::boundingBox() const {
    return transformedBounds(nodeToParentTransform(), Rect(0, 0, contentSize_.width, contentSize_.height));
}

std::uint8_t Node::getDisplayedOpacity() const {
    unsigned value = opacity_;
    // The walk ends at the first ancestor that does not cascade, even if one above it does.
    // Division truncates: 200 under a cascading parent at 128 gives 25600 / 255 = 100.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) value = value * p->opacity_ / 255;
    return static_cast<std::uint8_t>(value);
}

Color3B Node::getDisplayedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return Color3B(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b));
}

// The other position setters come through here, so overriding this one is enough to see each move.
void Node::setPosition(Vec2 position) {
    position_ = position;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    AffineTransform toWorld = parentToWorld.concat(nodeToParentTransform());
    // Drawing must not change the tree, but a draw override might; walk a
    // snapshot so the loop itself can never be invalidated.
    std::vector<Node*> snapshot = children_;
    std::size_t i = 0;
    // The children are sorted by z, so this loop stops at the first one at zero or above and the
    // second loop continues from the same index.
    for (; i < snapshot.size() && snapshot[i]->zOrder_ < 0; ++i) snapshot[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < snapshot.size(); ++i) snapshot[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
