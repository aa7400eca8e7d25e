#pragma once
// The court: four kinds of case, one row each. Divorce, disowning and
// dismissal open their list of possible defendants; succession opens the
// handover to a son. BACK returns to the main screen.
#include "ui/Base.h"

namespace engine {
class Menu;
class Ref;
class Scene;
}  // namespace engine

class Judge : public Base {
public:
    static constexpr int kTopRowOffset = 175;  // from the top of the window
    static constexpr int kRowStep = 150;
    static constexpr int kDetailWidth = 420;

    static engine::Scene* scene();
    static Judge* create();

    // Where row i (0 at the top) is centred, for a window h high.
    static int RowY(int h, int i) { return h - kTopRowOffset - kRowStep * i; }

    void MenuDivorce(engine::Ref* sender);
    void MenuDisown(engine::Ref* sender);
    void MenuFire(engine::Ref* sender);
    void MenuSucceed(engine::Ref* sender);

protected:
    Judge() = default;
    bool setUp();

private:
    bool AddRow(engine::Menu* menu, int i);
};
