#include "ui/CharacterListPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "model/Human.h"
#include "ui/NodeHelpers.h"

CharacterListPanel* CharacterListPanel::create(Human* human) {
    auto* panel = new CharacterListPanel();
    if (!panel->initWithCharacter(human)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool CharacterListPanel::initWithCharacter(Human* human) {
    if (!initWithHuman(human)) return false;
    GameState* state = GameState::getInstance();
    std::string advantage = human->GetAdvantageName();
    std::string habit = human->GetHabitName();
    char text[512];
    int x = 90;
    int width = kSummaryWidth;
    if (human->GetType() == Human::TYPE_WIFE) {
        std::snprintf(text, sizeof text, "%s:%s %s:%s", state->GetSystemString("ADVANTAGE"),
                      advantage.c_str(), state->GetSystemString("HABIT"), habit.c_str());
        x = 280;
        width = kWifeSummaryWidth;
    } else {
        std::snprintf(text, sizeof text, "%s%d %s%d %s%d %s%d %s:%s %s:%s",
                      state->GetSystemString("ATTR_POW"), human->GetAttr(Human::ATTR_POW),
                      state->GetSystemString("ATTR_INT"), human->GetAttr(Human::ATTR_INT),
                      state->GetSystemString("ATTR_DEX"), human->GetAttr(Human::ATTR_DEX),
                      state->GetSystemString("ATTR_CON"), human->GetAttr(Human::ATTR_CON),
                      state->GetSystemString("ADVANTAGE"), advantage.c_str(), state->GetSystemString("HABIT"),
                      habit.c_str());
    }
    engine::Label* label =
        CreateLabel(this, LabelDef(text).At(x, 6).FontSize(18).Color(engine::Color3B(0, 0, 0)));
    if (!label) return false;
    label->setAnchorPoint(engine::Vec2(0, 0));
    // The widths leave room for the usual amounts; a larger expenditure takes more.
    FitLabel(label, std::min(width, SpendingLeft() - kGap - x));
    return true;
}
