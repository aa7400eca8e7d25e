/*
 * Adds one line of coloured text parts to a person row and fits it in front of the spending
 * figure. The texts are gathered first, then made into labels whose widths are summed, and finally
 * scaled by one common factor and placed from left to right. The base row is set up before all
 * this, and its failure ends the set-up.
 */
#include "ui/CharacterListPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "model/Human.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"

CharacterListPanel* CharacterListPanel::create(Human* human) {
    return CreateScreen(new CharacterListPanel(), &CharacterListPanel::initWithCharacter, human);
}

bool CharacterListPanel::initWithCharacter(Human* human) {
    if (!initWithHuman(human)) return false;
    GameState* state = GameState::getInstance();
    // The perk in blue and the flaw in red, as on the wife rows; a child's
    // four attributes come first.
    struct Part {
        std::string text;
        engine::Color3B color;
    };
    std::vector<Part> parts;
    int x = 280;
    int width = kWifeSummaryWidth;
    // A wife's line starts at x 280 with 180 of width; the longer line of anyone else starts at 90
    // with 400.
    if (human->GetType() != Human::TYPE_WIFE) {
        char attrs[256];
        std::snprintf(attrs, sizeof attrs, "%s%d %s%d %s%d %s%d", state->GetSystemString("ATTR_POW"),
                      human->GetAttr(Human::ATTR_POW), state->GetSystemString("ATTR_INT"),
                      human->GetAttr(Human::ATTR_INT), state->GetSystemString("ATTR_DEX"),
                      human->GetAttr(Human::ATTR_DEX), state->GetSystemString("ATTR_CON"),
                      human->GetAttr(Human::ATTR_CON));
        parts.push_back({attrs, engine::Color3B(0, 0, 0)});
        x = 90;
        width = kSummaryWidth;
    }
    parts.push_back({human->GetAdvantageName(), engine::Color3B(0, 0, 255)});
    parts.push_back({human->GetHabitName(), engine::Color3B(255, 0, 0)});

    std::vector<engine::Label*> labels;
    float total = 0;
    for (const Part& part : parts) {
        engine::Label* label = CreateLabel(
            this, LabelDef(part.text.c_str()).At(x, kBottomFoot).FontSize(kSummarySize).Color(part.color));
        if (!label) return false;
        label->setAnchorPoint(engine::Vec2(0, 0));
        // The gap is counted only between parts, so three labels of width 100 come to 312.
        total += label->getContentSize().width + (labels.empty() ? 0 : kPartGap);
        labels.push_back(label);
    }
    // The widths leave room for the usual amounts; a larger expenditure takes
    // more, and the parts shrink together.
    const float room = static_cast<float>(std::min(width, SpendingLeft() - kGap - x));
    // A total of 500 in a room of 400 gives 0.8, while a line that fits keeps its size and is not
    // enlarged. Testing total > 0 keeps the division away from zero.
    const float scale = total > room && total > 0 ? room / total : 1.0f;
    float left = static_cast<float>(x);
    for (engine::Label* label : labels) {
        label->setScale(scale);
        label->setPositionX(left);
        // The gap shrinks along with the text; with full gaps the scaled line would run past the
        // room.
        left += (label->getContentSize().width + kPartGap) * scale;
    }
    return true;
}
