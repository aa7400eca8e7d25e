#pragma once
// A wife-list row: the person row plus the marks of the two traits that
// change the conception game.
#include "ui/HumanListPanel.h"

class WifeListPanel : public HumanListPanel {
public:
    static WifeListPanel* create(Human* human);

protected:
    WifeListPanel() = default;
    bool initWithWife(Human* human);
};
