#pragma once
// The family's chronicle (from the family tree): by generation, newest
// first, each with its heading, its entries newest first and its totals
// below. BACK returns to the tree where it was.
#include <vector>

#include "screens/tree/RowsView.h"
#include "ui/Base.h"

namespace engine {
class Scene;
}

class GameData;

class ChronicleScreen : public Base {
public:
    static engine::Scene* scene();
    static ChronicleScreen* create();
    // The screen's rows, worded in the current language.
    static std::vector<tree::Row> RowsOf(GameData& game);

protected:
    ChronicleScreen() = default;
    bool setUp();
};
