/*
 * Lays out one place as a grid cell: picture, name and gold price on one line, AP price below.
 * setUp builds the parts in turn and gives up at the first that cannot be made.
 */
#include "screens/courtship/SpotListPanel.h"

#include <string>

#include "app/GameState.h"
#include "app/JsonUtil.h"
#include "engine/scene/Label.h"
#include "model/Spot.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"

namespace {

// Name and price share the top line; the name gives way.
constexpr int kLeft = 20;
constexpr int kRight = 300;
constexpr int kGap = 10;

// The anchor decides what x means: with 0 the text starts there, with 1 it ends there, which keeps
// prices of any length flush right.
engine::Label* AddLine(engine::Node* panel, const std::string& text, int x, int y, float anchorX) {
    engine::Label* label =
        CreateLabel(panel, LabelDef(text.c_str()).At(x, y).FontSize(26).Color(engine::Color3B(0, 0, 0)));
    if (label) label->setAnchorPoint(engine::Vec2(anchorX, 0.5f));
    return label;
}

}  // namespace

SpotListPanel* SpotListPanel::create(Spot* spot) {
    return CreateScreen(new SpotListPanel(), &SpotListPanel::setUp, spot);
}

bool SpotListPanel::setUp(Spot* spot) {
    if (!spot) return false;
    spot_ = spot;
    GameState* state = GameState::getInstance();
    if (!init(GetFullPath(state->GetResource("SPOT_PANEL")).c_str())) return false;

    if (!CreateSprite(this, SpriteDef(spot->GetImageFilename().c_str()).At(160, 150))) return false;
    const std::string cost = GameState::MoneyUnit(spot->GetCost(), GameState::MONEY_UNSIGNED);
    engine::Label* price = AddLine(this, cost, kRight, 50, 1);
    engine::Label* name = AddLine(this, spot->GetName(), kLeft, 50, 0);
    if (!price || !name) return false;
    // The price must exist first, as its width decides what is left for the name: a price 90 wide
    // leaves 300 - 90 - 10 - 20 = 180.
    FitLabel(name, kRight - static_cast<int>(price->getContentSize().width) - kGap - kLeft);

    // The AP it costs on the lower line, inside the panel's frame.
    engine::Sprite* mark =
        CreateSprite(this, SpriteDef(state->GetResource("AP_MARK")).At(260, 24).ZOrder(10));
    if (!mark) return false;
    mark->setScale(0.5f);
    return AddLine(this, std::to_string(spot->GetEnergy()), kRight, 24, 1) != nullptr;
}
