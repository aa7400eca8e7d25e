#pragma once
// The grid of places the head may visit this year, two to a row. A place is
// enabled while the player can pay both its gold and its action points; a
// tapped place goes to the command the screen set.
#include "ui/BaseListLayer.h"
#include "ui/Command.h"

class SpotListLayer : public BaseListLayer, public Invoker {
public:
    static constexpr int kCellWidth = 320;
    static constexpr int kCellHeight = 250;
    static constexpr int kViewHeight = 760;

    // The places open to the head now, in catalogue order (none without a game).
    static SpotListLayer* create();

    BaseListPanel* CreateListPanel(void* object) override;
    void CheckEnable(BaseListPanel* panel) override;
    void Select(BaseListPanel* panel) override;

protected:
    SpotListLayer() = default;
    bool setUp();
};
