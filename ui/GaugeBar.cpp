/*
 * Shows a percentage as a horizontally scaled bar with a number on top. Both setters pass through
 * Store, which clamps the value, updates the number and stops a running animation; only then do
 * they scale the bar, at once or over time.
 */
#include "ui/GaugeBar.h"
#include "ui/CreateScreen.h"

#include <string>

#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "ui/NodeHelpers.h"

GaugeBar* GaugeBar::create() {
    return CreateScreen(new GaugeBar(), &GaugeBar::init);
}

bool GaugeBar::init() {
    GameState* state = GameState::getInstance();
    const char* frame = state->GetResource("GAUGE_FRAME");
    engine::Texture* texture =
        *frame ? engine::TextureCache::instance().addImage(GetFullPath(frame)) : nullptr;
    if (!texture) {
        engine::log("%s is not found!", frame);
        return false;
    }
    setTexture(texture);

    bar_ = CreateSprite(this, SpriteDef(state->GetResource("GAUGE_BAR")).At(0, 0).ZOrder(-1).Tag(kBarTag));
    if (!bar_) return false;
    // Anchored at its left edge, the bar shrinks towards the left instead of towards its middle.
    bar_->setAnchorPoint(engine::Vec2(0, 0));

    number_ = CreateLabel(
        this,
        LabelDef("100").At(2, 2).FontSize(40).Color(engine::Color3B(0, 0, 255)).ZOrder(0).Tag(kNumberTag));
    if (!number_) return false;
    number_->setAnchorPoint(engine::Vec2(0, 0));
    percent_ = 100;
    return true;
}

// Returns the clamped value, which callers must use for the bar: 130 becomes 100 and -5 becomes 0.
int GaugeBar::Store(int percent) {
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    percent_ = percent;
    number_->setString(std::to_string(percent));
    // A new value replaces any bar animation still running.
    bar_->stopAllActions();
    return percent;
}

void GaugeBar::SetPercent(int percent) {
    int value = Store(percent);
    bar_->setScaleX(static_cast<float>(value) / 100.0f);
}

// The number and percent_ jump to the target at once; only the bar takes the given seconds,
// starting from wherever the stopped animation left it.
void GaugeBar::SetPercentWithAction(int percent, float seconds) {
    int value = Store(percent);
    bar_->runAction(engine::ScaleTo::create(seconds, static_cast<float>(value) / 100.0f, 1.0f));
}

void GaugeBar::ShowNumber(bool shown) {
    number_->setVisible(shown);
}
