#pragma once
// A court or succession row: the person row plus a one-line summary of the
// person's perk and flaw (and, for anyone but a wife, the four attributes).
#include "ui/HumanListPanel.h"

class CharacterListPanel : public HumanListPanel {
public:
    static constexpr int kWifeSummaryWidth = 180;
    static constexpr int kSummaryWidth = 400;
    static constexpr int kSummarySize = 20;
    static constexpr int kPartGap = 6;

    static CharacterListPanel* create(Human* human);

protected:
    CharacterListPanel() = default;
    bool initWithCharacter(Human* human);
};
