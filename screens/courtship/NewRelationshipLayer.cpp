/*
 * Draws a person's panel with a line of text below it, over a half-transparent black shade if
 * asked for. While shown it takes the touches itself instead of passing them to what lies beneath.
 * It does not close itself: the end of a touch is posted as a notification, and whoever shows the
 * layer decides whether to remove it.
 */
#include "screens/courtship/NewRelationshipLayer.h"

#include <string>

#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "model/Human.h"
#include "ui/CreateScreen.h"
#include "ui/HumanPanel.h"
#include "ui/NodeHelpers.h"

namespace {

// The line may hold a long name and a long sentence; it stays inside the window.
constexpr int kTextMargin = 20;

}  // namespace

NewRelationshipLayer* NewRelationshipLayer::create(Human* human, const char* text, bool backdrop) {
    return CreateScreen(new NewRelationshipLayer(), &NewRelationshipLayer::setUp, human, text, backdrop);
}

bool NewRelationshipLayer::setUp(Human* human, const char* text, bool backdrop) {
    if (!human) return false;
    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    if (backdrop) {
        engine::LayerColor* shade =
            engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), win.width, win.height);
        if (!shade) return false;
        shade->setAnchorPoint(engine::Vec2(0, 0));
        shade->setPosition(0, 0);
        addChild(shade, 0, TAG_BACKDROP);
    }
    HumanPanel* panel = HumanPanel::create(human);
    if (!panel) return false;
    panel->setPosition(static_cast<float>(w / 2), static_cast<float>(h / 2 + 100));
    addChild(panel, 10, TAG_PANEL);

    // Joined without a space, so the text brings its own; a null text leaves the name alone.
    const std::string line = human->GetName() + (text ? text : "");
    engine::Label* label = CreateLabel(this, LabelDef(line.c_str()).At(w / 2, 200).Tag(TAG_TEXT));
    if (!label) return false;
    // In a window 640 wide the line gets 600.
    FitLabel(label, w - 2 * kTextMargin);

    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool NewRelationshipLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void NewRelationshipLayer::onTouchEnded(engine::Touch*) {
    // An observer may remove the layer during this call, as Hunting does, so nothing of it may be
    // used afterwards.
    engine::NotificationCenter::instance().postNotification(kNotification, "Touch");
}
