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

}  // namespace looktest
