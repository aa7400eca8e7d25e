/*
 * Draws the court's menu from the kRows table: setUp walks the table, AddRow builds the button,
 * icon and two texts of one entry, and a tap calls the handler that entry names, which changes
 * scene through Open. The loop takes its length from the table, so a further case needs an entry
 * and a handler but no change to setUp.
 */
#include "screens/family/Judge.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

namespace {

// The strings are lookup keys, icon for GetResource and the other two for GetSystemString, not
// text to display.
struct Row {
    void (Judge::*open)(engine::Ref*);
    const char* icon;
    const char* title;
    const char* detail;
};

// The order here is the order on screen, from the top down.
const Row kRows[] = {
    {&Judge::MenuDivorce, "TRIAL_DIVORCE", "DIVORCE", "DIVORCE_DETAIL"},
    {&Judge::MenuDisown, "TRIAL_DISOWN", "DISOWN", "DISOWN_DETAIL"},
    {&Judge::MenuFire, "TRIAL_FIRE", "FIRE", "FIRE_DETAIL"},
    {&Judge::MenuSucceed, "TRIAL_SUCCEED", "SUCCEED", "SUCCEED_DETAIL"},
};

void Open(int scene) {
    SceneManager::getInstance()->NextScene(scene, 0, SceneManager::REPLACE_NONE, 0);
}

}  // namespace

engine::Scene* Judge::scene() {
    return WrapInScene(create());
}

Judge* Judge::create() {
    return CreateScreen(new Judge(), &Judge::setUp);
}

bool Judge::setUp() {
    if (!Base::init(true)) return false;
    SetMenuButton(COMMON_BACK);
    engine::Menu* menu = engine::Menu::create();
    if (!menu) return false;
    menu->setPosition(0, 0);
    addChild(menu, 0);
    for (int i = 0; i < static_cast<int>(sizeof kRows / sizeof kRows[0]); ++i)
        if (!AddRow(menu, i)) return false;
    return true;
}

bool Judge::AddRow(engine::Menu* menu, int i) {
    GameState* state = GameState::getInstance();
    const Row& row = kRows[i];
    const int w = static_cast<int>(engine::Director::instance().winSize().width);
    // In a window 960 high the four rows are centred at 785, 635, 485 and 335.
    const int y = RowY(static_cast<int>(engine::Director::instance().winSize().height), i);
    const engine::Color3B black(0, 0, 0);
    engine::MenuItemImage* item =
        CreateMenuItem(menu, MenuItemDef(state->GetResource("JUDGE_LIST")).At(w / 2, y));
    if (!item) return false;
    auto open = row.open;
    // The handler is a member pointer, so the callback has to supply the screen it is called on.
    item->setCallback([this, open](engine::Ref* sender) { (this->*open)(sender); });
    CreateSprite(this, SpriteDef(state->GetResource(row.icon)).At(100, y).ZOrder(1));
    engine::Label* title = CreateLabel(
        this, LabelDef(state->GetSystemString(row.title)).At(200, y + 10).FontSize(50).Color(black));
    engine::Label* detail = CreateLabel(
        this, LabelDef(state->GetSystemString(row.detail)).At(200, y - 35).FontSize(26).Color(black));
    if (!title || !detail) return false;
    // Anchored at the lower left, both texts start at x 200 and grow to the right whatever their
    // length.
    title->setAnchorPoint(engine::Vec2(0, 0));
    detail->setAnchorPoint(engine::Vec2(0, 0));
    FitLabel(detail, kDetailWidth);
    return true;
}

void Judge::MenuDivorce(engine::Ref*) {
    Open(SceneManager::SCENE_DIVORCE);
}

void Judge::MenuDisown(engine::Ref*) {
    Open(SceneManager::SCENE_DISOWN);
}

void Judge::MenuFire(engine::Ref*) {
    Open(SceneManager::SCENE_FIRE);
}

void Judge::MenuSucceed(engine::Ref*) {
    Open(SceneManager::SCENE_SUCCEED);
}
