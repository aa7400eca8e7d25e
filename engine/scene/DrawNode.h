#pragma once
// Lines and filled rectangles in node space, drawn every frame until cleared.
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawLine(Vec2 from, Vec2 to, Color4B color, float width = 1);
    void drawRect(const Rect& rect, Color4B fill);
    void clear() { shapes_.clear(); }
    std::size_t shapeCount() const { return shapes_.size(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    DrawNode() = default;

private:
    struct Shape {
        bool line;
        Vec2 from, to;  // a line's ends, or a rectangle's origin and size
        Color4B color;
        float width;
    };
    std::vector<Shape> shapes_;
};

}  // namespace engine
