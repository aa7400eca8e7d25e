#include "ui/WifeListPanel.h"

#include "app/GameState.h"
#include "model/Human.h"

WifeListPanel* WifeListPanel::create(Human* human) {
    auto* panel = new WifeListPanel();
    if (!panel->initWithWife(human)) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool WifeListPanel::initWithWife(Human* human) {
    if (!initWithHuman(human)) return false;
    GameState* state = GameState::getInstance();
    if (human->GetAdvantage() == Human::ADVANTAGE_SEX &&
        !AddLabel(state->GetSystemString("ADVANTAGE_SEX"), 300, 0, 26, 0, 0, 255, 0, 0))
        return false;
    if (human->GetHabit() == Human::HABIT_SEX &&
        !AddLabel(state->GetSystemString("HABIT_SEX"), 360, 0, 26, 255, 0, 0, 0, 0))
        return false;
    return true;
}
