/*
 * Shows the family's history as text rows, the latest generation first. RowsOf merges the former
 * heads, the present head and the chronicle into one map of names, groups the entries by
 * generation, and writes for each generation a heading, its entries and its totals. setUp passes
 * these rows to a RowsView.
 */
#include "screens/tree/ChronicleScreen.h"

#include <map>
#include <set>

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "screens/tree/ChronicleText.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {

const engine::Color3B kHeading(255, 220, 90);
const engine::Color3B kTotals(190, 200, 215);

}  // namespace

engine::Scene* ChronicleScreen::scene() {
    return WrapInScene(create());
}

ChronicleScreen* ChronicleScreen::create() {
    return CreateScreen(new ChronicleScreen(), &ChronicleScreen::setUp);
}

std::vector<tree::Row> ChronicleScreen::RowsOf(GameData& game) {
    const Chronicle& chronicle = game.GetChronicle();
    // Every generation the family knows of: the chronicle's, and the former
    // heads of a save older than it.
    std::map<int, std::string, std::greater<int>> heads;
    // The order decides which name wins: the ancestors come first, the present head then
    // overwrites his own key, and the chronicle below fills in only names that are missing or
    // empty.
    for (Ancestor* a : game.GetAncestor()) heads[a->GetGeneration()] = a->GetName();
    if (Human* head = game.GetMe()) heads[game.GetGeneration()] = head->GetName();
    for (const Chronicle::Generation& g : chronicle.Generations())
        if (!heads.count(g.generation) || heads[g.generation].empty()) heads[g.generation] = Chronicle::Shown(g.head);
    std::map<int, std::vector<const Chronicle::Entry*>> entries;
    // Walked backwards, so within a generation the entry stored last is shown first. The pointers
    // refer into the chronicle, which must not change until the rows are built.
    for (auto it = chronicle.Entries().rbegin(); it != chronicle.Entries().rend(); ++it)
        entries[it->generation].push_back(&*it);

    std::vector<tree::Row> rows;
    const std::string unit = GameState::getInstance()->GetSystemString("GENERATION");
    for (const auto& [generation, name] : heads) {
        // An empty row parts two generations; the first needs none above it.
        if (!rows.empty()) rows.push_back({"", engine::Color3B::white(), 16, 0});
        rows.push_back({std::to_string(generation + 1) + unit + " " + name, kHeading, 28, 0});
        // For a generation without entries the lookup adds an empty vector, and the loop writes
        // nothing.
        for (const Chronicle::Entry* e : entries[generation])
            rows.push_back(
                {tree::YearText(e->year) + "  " + tree::EntryText(*e), engine::Color3B::white(), 22, 16});
        for (const std::string& line : tree::GenerationLines(chronicle.Find(generation)))
            rows.push_back({line, kTotals, 22, 16});
    }
    return rows;
}

bool ChronicleScreen::setUp() {
    GameData* game = GameState::getGame();
    if (!game || !Base::init(true)) return false;
    SetMenuButton(COMMON_BACK);
    SetBackSceneID(SceneManager::SCENE_ANCESTOR_LIST, SceneManager::REPLACE_NONE, 0);
    const engine::Size win = engine::Director::instance().winSize();
    // Leaves 100 free below and above: a height of 960 gives a view 760 high.
    tree::RowsView* view =
        tree::RowsView::create(RowsOf(*game), engine::Rect(0, 100, win.width, win.height - 200));
    if (!view) return false;
    addChild(view, 0);
    // Tests the entries and not the rows, as the heads alone already give headings.
    if (game->GetChronicle().Entries().empty())
        CreateLabel(this, LabelDef(GameState::getInstance()->GetSystemString("CHRONICLE_EMPTY"))
                              .At(static_cast<int>(win.width / 2), 160)
                              .FontSize(26));
    return true;
}
