#pragma once
// The shop screens driven like a player: a running game with gold to spend,
// the real scene table, and helpers for the list rows and trade buttons.
#include <string>
#include <vector>

#include "engine/widgets/MenuItem.h"
#include "tests/screens/FrontFixture.h"

class BaseListPanel;

class EconomyFixture : public FrontFixture {
protected:
    // A new game with this much gold.
    Human* startWithGold(int gold, GameSetting::Language language = GameSetting::LANGUAGE_ENGLISH);
    void setGold(int gold);

    // The centre of list row `row` on screen (a list at (0, 100), rows 70 high).
    static float rowY(int row) { return 860.0f - 70.0f * static_cast<float>(row) - 35.0f; }
    void tapRow(int row) { tap(320, rowY(row)); }
    // The rows of the shown list, top to bottom.
    std::vector<BaseListPanel*> rows() const;
    // The first line of each row (name and price).
    std::vector<std::string> rowTitles() const;

    // The trade button (BUY or SELL) whose centre is at that height, or null.
    engine::MenuItemImage* tradeButtonAt(int y) const;
    // Taps Back and checks the 0.5 s fade to the main screen (a stand-in).
    void expectBackFadesHome();
    // A visible label of the shown screen with exactly this text.
    bool shows(const std::string& text) const;
};
