#pragma once
// The contrast of a text against what it is drawn on, by the relative
// luminance of the two colours: from 1 (the same) to 21 (black on white).
// Ordinary text wants 4.5 at least to stay readable.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Types.h"

namespace looktest {

inline double RelativeLuminance(engine::Color4B c) {
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

inline double Contrast(engine::Color4B a, engine::Color4B b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kReadableContrast = 4.5;

// The contrast of a text as drawn: inside its box the lightest pixel is the
// card under it and the darkest the ink (dark text on a light card).
template <class PixelAt>
double InkContrast(PixelAt pixelAt, engine::Rect box) {
    engine::Color4B card(0, 0, 0, 255), ink(255, 255, 255, 255);
    for (float y = box.minY() + 1; y < box.maxY() - 1; y += 1)
        for (float x = box.minX() + 1; x < box.maxX() - 1; x += 1) {
            const engine::Color4B p = pixelAt(x, y);
            if (RelativeLuminance(p) > RelativeLuminance(card)) card = p;
            if (RelativeLuminance(p) < RelativeLuminance(ink)) ink = p;
        }
    return Contrast(card, ink);
}

}  // namespace looktest
