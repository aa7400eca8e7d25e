/*
 * Fills a shop row: background first, then the picture and two lines of text shrunk to fit. Only
 * the background and the labels decide the result; when the picture cannot be made, the row still
 * counts as built.
 */
#include "screens/economy/ShopPanel.h"

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "ui/BaseListPanel.h"
#include "ui/NodeHelpers.h"

namespace shoppanel {

namespace {

engine::Label* AddText(BaseListPanel* panel, const std::string& text, int y, int fontSize, int right) {
    engine::Label* label = CreateLabel(
        panel, LabelDef(text.c_str()).At(kTextX, y).FontSize(fontSize).Color(engine::Color3B(0, 0, 0)));
    if (!label) return nullptr;
    // Anchored at its lower left corner, the text starts at kTextX, which leaves 630 - 90 = 540
    // for a line that may run to kTextRight.
    label->setAnchorPoint(engine::Vec2(0, 0));
    FitLabel(label, right - kTextX);
    return label;
}

}  // namespace

bool Build(BaseListPanel* panel, const std::string& image, const std::string& title, int titleRight,
           const std::string& info) {
    if (!panel->init(GameState::getInstance()->GetResource("LIST_PANEL"))) return false;
    CreateSprite(panel, SpriteDef(image.c_str()).At(34, 34));
    return AddText(panel, title, BaseListPanel::kTopFoot, 26, titleRight) &&
           AddText(panel, info, BaseListPanel::kBottomFoot, 20, kTextRight);
}

}  // namespace shoppanel
