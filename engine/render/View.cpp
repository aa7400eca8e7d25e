/*
 * Fits the design area into the frame with a single scale, and converts points both ways using the
 * scale and viewport that configure last stored.
 */
#include "engine/render/View.h"

#include <algorithm>

namespace engine {

void View::configure(Size framePixels, Size design) {
    frame_ = framePixels;
    design_ = design;
    if (design.width <= 0 || design.height <= 0 || framePixels.width <= 0 || framePixels.height <= 0) {
        // pixelsToDesign divides by scale_, so an empty size falls back to 1 rather than 0.
        scale_ = 1;
        viewport_ = Rect(0, 0, design.width, design.height);
        return;
    }
    // The smaller ratio fits both axes: a 1280x960 frame with a 640x960 design gives min(2, 1) =
    // 1, and a viewport 640 wide starting at x = 320.
    scale_ = std::min(framePixels.width / design.width, framePixels.height / design.height);
    float w = design.width * scale_;
    float h = design.height * scale_;
    viewport_ = Rect((framePixels.width - w) / 2, (framePixels.height - h) / 2, w, h);
}

Vec2 View::designToPixels(Vec2 p) const {
    return {viewport_.origin.x + p.x * scale_, viewport_.origin.y + (design_.height - p.y) * scale_};
}

Vec2 View::pixelsToDesign(Vec2 p) const {
    return {(p.x - viewport_.origin.x) / scale_, design_.height - (p.y - viewport_.origin.y) / scale_};
}

}  // namespace engine
