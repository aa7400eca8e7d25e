/*
 * Builds one court list from a Case record: setUp filters the family through the case's own test,
 * shows the result in a scrolling list and waits for a tap, which SelectItem turns into a trial of
 * the case's kind. The record is held by pointer, so it must outlive the screen. Its scrollOffset
 * carries the position from the destructor of one visit to setUp of the next.
 */
#include "screens/family/DefendantList.h"

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

std::vector<Human*> DefendantList::Defendants(GameData* game, const Case& c) {
    std::vector<Human*> offered;
    if (!game) return offered;
    Human* head = game->GetMe();
    for (Human* member : game->GetFamily())
        if (member && member != head && c.offered(member)) offered.push_back(member);
    return offered;
}

// Saves only when setUp got as far as storing the list, so a failed build leaves the remembered
// offset alone.
DefendantList::~DefendantList() {
    if (list_ && case_) *case_->scrollOffset = static_cast<int>(list_->GetScrollNode()->getPositionY());
}

bool DefendantList::setUp(const Case& c) {
    GameData* game = GameState::getGame();
    if (!game) return false;
    if (!Base::init(true)) return false;
    case_ = &c;
    SetMenuButton(COMMON_BACK);
    SetBackSceneID(SceneManager::SCENE_JUDGE, SceneManager::REPLACE_NONE, 0);

    const std::vector<Human*> defendants = Defendants(game, c);
    HumanListLayer* list = HumanListLayer::create(defendants, c.rows);
    if (!list) return false;
    list->setPosition(0, 100);
    list->SetTouchType(BaseListLayer::TOUCH_SELECT);
    list->SetSelectItemCommand(new SelectItemCommand(this));
    list->GetScrollNode()->setPosition(0, static_cast<float>(*c.scrollOffset));
    // The restored offset may come from a visit when the list was longer, so the check follows it.
    list->CheckScroll();
    addChild(list, 1, TAG_LIST);
    list_ = engine::RefPtr<HumanListLayer>(list);

    if (defendants.empty()) {
        const engine::Size win = engine::Director::instance().winSize();
        if (!CreateLabel(this, LabelDef(GameState::getInstance()->GetSystemString(c.emptyText))
                                   .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2)
                                   .Tag(TAG_EMPTY)))
            return false;
    }
    return true;
}

void DefendantList::SelectItem(void* object) {
    if (!object || !case_) return;
    scenes::ToTrial(static_cast<Human*>(object), case_->kind, SceneManager::REPLACE_NONE, 0);
}
