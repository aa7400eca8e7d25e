#pragma once
// The hall of past families (from the title): every finished story, newest
// first, with its generations, years, children, most gold and ending. BACK
// returns to the title.
#include <vector>

#include "screens/tree/RowsView.h"
#include "ui/Base.h"

namespace engine {
class Scene;
}

class Hall;

class HallScreen : public Base {
public:
    static engine::Scene* scene();
    static HallScreen* create();
    static std::vector<tree::Row> RowsOf(const Hall& hall);

protected:
    HallScreen() = default;
    bool setUp();
};
