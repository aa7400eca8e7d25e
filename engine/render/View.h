#pragma once
// The mapping between the design space (origin bottom left, y up) and the
// pixels of the output (origin top left, y down), with the show-all policy:
// the whole design area is visible, scaled uniformly and centred, with
// letterbox borders where the aspect ratios differ.
#include "engine/base/Types.h"

namespace engine {

class View {
public:
    View() = default;
    View(Size framePixels, Size design) { configure(framePixels, design); }

    void configure(Size framePixels, Size design);
    Size frameSize() const { return frame_; }
    Size designSize() const { return design_; }
    float scale() const { return scale_; }
    // Pixel rectangle of the output that shows the design area.
    Rect viewportPixels() const { return viewport_; }

    Vec2 designToPixels(Vec2 p) const;
    Vec2 pixelsToDesign(Vec2 p) const;

private:
    Size frame_{640, 960};
    Size design_{640, 960};
    float scale_ = 1;
    Rect viewport_{0, 0, 640, 960};
};

}  // namespace engine
