#pragma once
// One place of the place grid: its picture, name, price in gold and price in
// action points.
#include "ui/BaseListPanel.h"

class Spot;

class SpotListPanel : public BaseListPanel {
public:
    // Null for a null place or when a part cannot be made.
    static SpotListPanel* create(Spot* spot);
    void* GetData() override { return spot_; }
    Spot* GetSpot() const { return spot_; }

protected:
    SpotListPanel() = default;
    bool setUp(Spot* spot);

private:
    Spot* spot_ = nullptr;  // owned by the game's catalogue
};
