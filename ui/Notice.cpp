/*
 * Builds a strip of text over a screen and leaves it to an action sequence to fade it in, hold it,
 * fade it out and remove it. Show measures the text first, then takes down an older strip found by
 * Current and attaches the new one under kTag, the tag Current looks for.
 */
#include "ui/Notice.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "ui/NodeHelpers.h"

namespace {

constexpr int kFontSize = 26;
constexpr int kPadX = 24;
constexpr int kPadY = 14;
constexpr std::uint8_t kOpacity = 240;
constexpr float kFadeIn = 0.15f;
constexpr float kFadeOut = 0.35f;

}  // namespace

Notice::Notice(const std::string& text, engine::Size size)
    : engine::LayerColor(engine::Color4B(32, 32, 40, 0), size), text_(text) {}

Notice* Notice::Current(engine::Node* screen) {
    if (!screen) return nullptr;
    return dynamic_cast<Notice*>(screen->getChildByTag(kTag));
}

Notice* Notice::Show(engine::Node* screen, const std::string& text, int centreY) {
    if (!screen || text.empty()) return nullptr;
    engine::Label* label = engine::Label::create(text, GetFontPath(), kFontSize, engine::Size(kTextWidth, 0),
                                                 engine::TextAlign::Center);
    if (!label) return nullptr;
    // A short text gets a strip of its own width, a long one wraps at the box.
    engine::Label* line = engine::Label::create(text, GetFontPath(), kFontSize);
    // A text 200 wide gives a strip of 200 + 2 * 24 = 248; one measured at 900 is held to 580 and
    // wraps. Without the measuring label the full box width is used.
    const float textWidth = std::min<float>(kTextWidth, line ? line->getContentSize().width : kTextWidth);
    const engine::Size textSize(textWidth, label->getContentSize().height);
    label->setDimensions(engine::Size(textWidth, 0));

    // Done only once the label exists, so a call that fails before this leaves the older notice on
    // screen.
    if (Notice* old = Current(screen)) old->removeFromParent(true);
    auto* notice = new Notice(text, engine::Size(textSize.width + 2 * kPadX, textSize.height + 2 * kPadY));
    notice->autorelease();
    // The label is a child of the strip and follows its fades through this setting.
    notice->setCascadeOpacityEnabled(true);
    notice->setOpacity(0);
    label->setColor(engine::Color3B(255, 255, 255));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(textSize.width / 2 + kPadX, textSize.height / 2 + kPadY);
    notice->addChild(label);
    const engine::Size size = notice->getContentSize();
    const engine::Size window = screen->getContentSize();
    const float centreX = (window.width > 0 ? window.width : 640) / 2;
    notice->setPosition(centreX - size.width / 2, centreY - size.height / 2);
    screen->addChild(notice, kZOrder, kTag);
    // The hold is what the fades leave of kSeconds: 2.0 - 0.15 - 0.35 = 1.5 s.
    notice->runAction(engine::Sequence::create(
        engine::FadeTo::create(kFadeIn, kOpacity), engine::DelayTime::create(kSeconds - kFadeIn - kFadeOut),
        engine::FadeTo::create(kFadeOut, 0), engine::RemoveSelf::create()));
    return notice;
}
