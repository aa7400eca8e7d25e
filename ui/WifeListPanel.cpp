/*
 * Adds up to two trait marks to the bottom line of a person row. The advantage mark comes first,
 * because its measured width decides where the habit mark may start.
 */
#include "ui/WifeListPanel.h"
#include "ui/CreateScreen.h"

#include <algorithm>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "model/Human.h"
#include "ui/NodeHelpers.h"

WifeListPanel* WifeListPanel::create(Human* human) {
    return CreateScreen(new WifeListPanel(), &WifeListPanel::initWithWife, human);
}

bool WifeListPanel::initWithWife(Human* human) {
    // The base row is built first, and its failure ends the build before human is read here.
    if (!initWithHuman(human)) return false;
    GameState* state = GameState::getInstance();
    int habitX = 360;
    if (human->GetAdvantage() == Human::ADVANTAGE_SEX) {
        engine::Label* mark =
            AddLabel(state->GetSystemString("ADVANTAGE_SEX"), 300, kBottomFoot, 26, 0, 0, 255, 0, 0);
        if (!mark) return false;
        // A longer word (in English) would run under the habit mark.
        habitX = std::max(habitX, 300 + static_cast<int>(mark->getContentSize().width) + kGap);
    }
    if (human->GetHabit() == Human::HABIT_SEX) {
        engine::Label* mark =
            AddLabel(state->GetSystemString("HABIT_SEX"), habitX, kBottomFoot, 26, 255, 0, 0, 0, 0);
        if (!mark) return false;
        // A large expenditure leaves less room on the line.
        FitLabel(mark, SpendingLeft() - kGap - habitX);
    }
    return true;
}
