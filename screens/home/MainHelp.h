#pragma once
// The breakdown of the head's yearly action points and the family's
// happiness, opened over the main screen, and below it a legend naming every
// figure of the screen in words. Nothing under it reacts while it
// is open; the next touch anywhere closes it and puts everything back.
#include <string>

#include "engine/scene/Layer.h"
#include "ui/SceneSwitchState.h"

namespace engine {
class Sprite;
}

class MainHelp : public engine::LayerColor {
public:
    // Line layout inside the box.
    static constexpr int kLineX = 140;
    static constexpr int kLineStep = 26;
    static constexpr int kApFirstLineY = 230;
    static constexpr int kHappyFirstLineY = 115;

    // The only topic is "STATUS_DETAIL".
    static MainHelp* create(const char* topic);

    void setDisableWithRunningScene();
    void _setDisableWithRunningScene(engine::Node* node);
    void restoreDisable();

    void ShowAPInfo(engine::Sprite* box);
    void ShowHappyInfo(engine::Sprite* box);
    // AP, health, happiness, staff, home and car, each as icon, word and
    // value, on a strip whose top is at `top`.
    void ShowLegend(int top);
    static constexpr int TAG_LEGEND = 300;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onExit() override;

protected:
    MainHelp();
    bool setUp(const char* topic);

private:
    void AddLine(engine::Node* box, const char* format, const std::string& what, int amount, int y);
    void AddTotal(engine::Node* box, int total, int y);
    void Close();

    SceneSwitchState switches_;  // the running scene's switches while the help is open
    bool closed_ = false;
};
