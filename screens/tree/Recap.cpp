/*
 * Closes a story: setUp stores it in the hall, then lays out a summary from the top down with a
 * scrolling list of heads beneath. HeadRows combines the ancestors, the present head and the
 * chronicle's statistics into that list. doNotification leaves for the title once, guarded by
 * left_.
 */
#include "screens/tree/Recap.h"

#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Hall.h"
#include "screens/tree/ChronicleText.h"
#include "screens/tree/Backdrop.h"
#include "screens/tree/RowsView.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {

const engine::Color3B kGold(255, 220, 90);

std::string Text(const char* id) {
    return GameState::getInstance()->GetSystemString(id);
}

// "3 Gen. Name: 24 years as head, handed on to a son", one row per head.
std::vector<tree::Row> HeadRows(GameData& game) {
    std::vector<tree::Row> rows;
    const Chronicle& chronicle = game.GetChronicle();
    auto add = [&](int generation, const std::string& name, Chronicle::End fallback) {
        // Generations are stored from 0, so 2 is shown as 3.
        const std::string number = std::to_string(generation + 1) + Text("GENERATION");
        std::string text;
        if (const Chronicle::Generation* g = chronicle.Find(generation)) {
            text =
                tree::FillId("RECAP_HEAD_ROW",
                             {number, name, tree::FillId("TREE_YEARS_AS_HEAD", {std::to_string(g->Years())}),
                              tree::EndText(g->end == Chronicle::END_NONE ? fallback : g->end)});
        } else {
            // A generation the chronicle does not hold has no years to show, so the shorter text
            // leaves them out.
            text = tree::FillId("RECAP_HEAD_ROW_SHORT", {number, name, tree::EndText(fallback)});
        }
        rows.push_back({text, engine::Color3B::white(), 24, 0});
    };
    // Former heads fall back to a handover, since another head followed them. The present head
    // comes last and falls back to the story's own end.
    for (Ancestor* a : game.GetAncestor()) add(a->GetGeneration(), a->GetName(), Chronicle::END_HANDOVER);
    if (Human* head = game.GetMe()) add(game.GetGeneration(), head->GetName(), game.GetStoryEnd());
    return rows;
}

}  // namespace

engine::Scene* Recap::scene() {
    return WrapInScene(create());
}

Recap* Recap::create() {
    return CreateScreen(new Recap(), &Recap::setUp);
}

bool Recap::setUp() {
    GameData* game = GameState::getGame();
    if (!game || !Base::init(false)) return false;
    SetMenuButton(COMMON_OK);
    SetBackSceneID(SceneManager::SCENE_TITLE, SceneManager::REPLACE_NONE, 0);

    const HallEntry story = HallEntry::Of(*game);
    // Only a story with an end enters the hall. The hall is read, extended and written back here,
    // before the page is laid out, so the entry does not wait for the player to press OK.
    if (game->GetStoryEnd() != Chronicle::END_NONE) {
        Hall hall = Hall::Read();
        hall.Add(story);
        hall.Write();
    }

    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    tree::AddBackdrop(this);
    int y = static_cast<int>(win.height) - 70;
    // Draws one centred line, narrowed to leave 20 free on each side, then moves y down by step
    // even when no label was made. The order of the calls is therefore the order on the page.
    auto line = [&](const std::string& text, int size, engine::Color3B color, int step) {
        if (engine::Label* label =
                CreateLabel(this, LabelDef(text.c_str()).At(w / 2, y).FontSize(size).Color(color)))
            FitLabel(label, w - 40);
        y -= step;
    };
    line(Text("RECAP_TITLE"), 44, kGold, 80);
    line(tree::FillId("RECAP_LINE",
                      {story.family, std::to_string(story.generations), std::to_string(story.years)}),
         30, engine::Color3B::white(), 50);
    line(tree::FillId("RECAP_CHILDREN", {std::to_string(story.children)}), 28, engine::Color3B::white(), 44);
    line(tree::FillId("RECAP_BEST_GOLD", {GameState::MoneyUnit(story.bestGold, GameState::MONEY_MINUS_ONLY)}),
         28, engine::Color3B::white(), 44);
    line(tree::FillId("RECAP_END", {tree::EndText(story.end)}), 28, engine::Color3B::white(), 70);
    line(Text("RECAP_HEADS"), 30, kGold, 30);

    // The steps above add up to 318, so the list's top is 388 below the screen's top. On a screen
    // 1280 high that is 892, and the list, starting at 110, is 782 high.
    const float top = static_cast<float>(y);
    // The page still opens without the list if the view cannot be created.
    if (tree::RowsView* heads =
            tree::RowsView::create(HeadRows(*game), engine::Rect(0, 110, win.width, top - 110)))
        addChild(heads, 0);
    return true;
}

void Recap::doNotification(const std::string& object) {
    // OK and Back do the same here, and any other notification is dropped rather than passed to
    // Base. left_ keeps a second press during the half-second fade from starting another scene
    // change.
    if ((object != "OK" && object != "Back") || left_) return;
    left_ = true;
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_TITLE, nullptr, SceneManager::REPLACE_FADE,
                                           0.5f);
}
