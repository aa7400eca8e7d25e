/*
 * Lists the finished families stored in the hall, under a title and with a button back to the
 * title scene. setUp reads the hall, RowsOf turns its entries into coloured text rows in the order
 * the hall gives them, and a RowsView scrolls them. The rows hold finished strings, so the view
 * does not depend on the local Hall.
 */
#include "screens/tree/HallScreen.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "model/Hall.h"
#include "screens/tree/ChronicleText.h"
#include "screens/tree/Backdrop.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {

const engine::Color3B kGold(255, 220, 90);
const engine::Color3B kDetail(200, 205, 215);

}  // namespace

engine::Scene* HallScreen::scene() {
    return WrapInScene(create());
}

HallScreen* HallScreen::create() {
    return CreateScreen(new HallScreen(), &HallScreen::setUp);
}

std::vector<tree::Row> HallScreen::RowsOf(const Hall& hall) {
    std::vector<tree::Row> rows;
    for (const HallEntry& e : hall.Entries()) {
        // An empty row separates families, and none comes before the first. Each family adds four
        // rows, so three families make 14. The gap is at least RowsView::kRowHeight high despite
        // its small font.
        if (!rows.empty()) rows.push_back({"", engine::Color3B::white(), 14, 0});
        rows.push_back(
            {tree::FillId("HALL_ROW", {e.family, std::to_string(e.generations), std::to_string(e.years)}),
             kGold, 28, 0});
        rows.push_back(
            {tree::FillId("HALL_HEADS", {Chronicle::Shown(e.founder), Chronicle::Shown(e.lastHead)}), engine::Color3B::white(), 22, 16});
        // Two texts share this row, joined by two spaces; if they are too wide together, RowsView
        // breaks the line.
        rows.push_back({tree::FillId("RECAP_CHILDREN", {std::to_string(e.children)}) + "  " +
                            tree::FillId("RECAP_BEST_GOLD",
                                         {GameState::MoneyUnit(e.bestGold, GameState::MONEY_MINUS_ONLY)}),
                        kDetail, 22, 16});
        rows.push_back({tree::FillId("RECAP_END", {tree::EndText(e.end)}), kDetail, 22, 16});
    }
    return rows;
}

bool HallScreen::setUp() {
    if (!Base::init(false)) return false;
    SetMenuButton(COMMON_BACK);
    SetBackSceneID(SceneManager::SCENE_TITLE, SceneManager::REPLACE_NONE, 0);
    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    GameState* state = GameState::getInstance();
    tree::AddBackdrop(this);
    CreateLabel(this, LabelDef(state->GetSystemString("HALL_TITLE"))
                          .At(w / 2, static_cast<int>(win.height) - 70)
                          .FontSize(44)
                          .Color(kGold));
    const Hall hall = Hall::Read();
    // The list runs from 110 above the bottom to 130 below the top, which leaves the title at 70
    // below the top clear.
    tree::RowsView* view =
        tree::RowsView::create(RowsOf(hall), engine::Rect(0, 110, win.width, win.height - 240));
    if (!view) return false;
    addChild(view, 0);
    // With no entries the view is still created, with no rows, and this label takes the middle of
    // the screen.
    if (hall.Entries().empty())
        CreateLabel(this, LabelDef(state->GetSystemString("HALL_EMPTY"))
                              .At(w / 2, static_cast<int>(win.height / 2))
                              .FontSize(28));
    return true;
}
