#pragma once
// A short notice: one or two lines on a dark strip above the bottom bar that
// fade in, stay about two seconds and fade away by themselves. It takes no
// touch and asks nothing, so whatever is under it keeps working. A newer
// notice on the same screen takes the place of one still shown.
#include <string>

#include "engine/scene/Layer.h"

class Notice : public engine::LayerColor {
public:
    // From the first frame to the last, fades included.
    static constexpr float kSeconds = 2.0f;
    static constexpr int kTag = 9100;
    static constexpr int kZOrder = 3000;  // over message boxes and pop-ups
    static constexpr int kCentreY = 190;  // clear of the bottom bar
    static constexpr int kTextWidth = 580;

    // Shows the text over `screen`, centred at `centreY`; null when the text
    // is empty or nothing could be made.
    static Notice* Show(engine::Node* screen, const std::string& text, int centreY = kCentreY);
    // The notice shown over `screen` now, if any.
    static Notice* Current(engine::Node* screen);

    const std::string& GetText() const { return text_; }

protected:
    Notice(const std::string& text, engine::Size size);

private:
    std::string text_;
};
