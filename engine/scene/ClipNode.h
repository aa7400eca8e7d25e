#pragma once
// Draws its subtree only inside its clipping rectangle (by default its own
// content rectangle), taken into world space; nested clips intersect.
#include "engine/scene/Node.h"

namespace engine {

class ClipNode : public Node {
public:
    static ClipNode* create();
    static ClipNode* create(Size size);

    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    // In node space; an empty rectangle means the content rectangle.
    void setClipRect(const Rect& rect) { clipRect_ = rect; }
    const Rect& getClipRect() const { return clipRect_; }
    // The clipping rectangle in world space (the bounding box under rotation).
    Rect worldClipRect() const;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    ClipNode() = default;

private:
    Rect localClipRect() const;
    bool clipping_ = true;
    Rect clipRect_;
};

}  // namespace engine
