#pragma once
// A percentage gauge: the frame image with the bar drawn behind it, scaled
// horizontally to the percentage, and the number in the corner.
#include "engine/scene/Sprite.h"

namespace engine {
class Label;
}

class GaugeBar : public engine::Sprite {
public:
    static constexpr int kBarTag = 100;
    static constexpr int kNumberTag = 101;

    // A full gauge (100); null when an image or the number cannot be made.
    static GaugeBar* create();

    // Every set clamps to 0..100 first; the number shows the clamped value at once.
    void SetPercent(int percent);
    void SetPercentWithAction(int percent, float seconds);
    void AddPercent(int delta) { SetPercent(percent_ + delta); }
    void AddPercentWithAction(int delta, float seconds) { SetPercentWithAction(percent_ + delta, seconds); }
    void ShowNumber(bool shown);
    int GetPercent() const { return percent_; }

protected:
    GaugeBar() = default;
    bool init();

private:
    int Store(int percent);

    int percent_ = 100;
    engine::Sprite* bar_ = nullptr;    // child
    engine::Label* number_ = nullptr;  // child
};
