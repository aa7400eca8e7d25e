/*
 * Gathers the women into one scrolling list. A tap on a row comes in through SelectItem, which
 * opens the proposal screen for that woman. The destructor stores the scroll position in a static
 * and setUp starts the next list from it, so the value passes from one screen object to the next.
 */
#include "screens/courtship/FriendList.h"

#include <vector>

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "ui/CreateScreen.h"
#include "ui/HumanListLayer.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

int FriendList::keptOffset_ = 0;

engine::Scene* FriendList::scene() {
    return WrapInScene(create());
}

FriendList* FriendList::create() {
    return CreateScreen(new FriendList(), &FriendList::setUp);
}

FriendList::~FriendList() {
    // A setUp that failed before the list was made leaves the kept offset as it was.
    if (list_) keptOffset_ = static_cast<int>(list_->GetScrollNode()->getPositionY());
}

bool FriendList::setUp() {
    GameData* game = GameState::getGame();
    if (!game || !Base::init(true)) return false;
    SetMenuButton(COMMON_BACK);

    // A copy: adding the employees does not change the girlfriends kept by the game.
    std::vector<Human*> women = game->GetGirlfriend();
    for (Human* member : game->GetFamily())
        if (member && member->IsEmployee()) women.push_back(member);

    list_ = HumanListLayer::create(women, HumanListLayer::LIST_HUMAN);
    if (!list_) return false;
    list_->setPosition(0, 100);
    list_->SetTouchType(BaseListLayer::TOUCH_SELECT);
    list_->SetSelectItemCommand(new SelectItemCommand(this));
    addChild(list_, 1);
    // A shorter list than last time is pulled back to its end.
    list_->GetScrollNode()->setPosition(0, static_cast<float>(keptOffset_ > 0 ? keptOffset_ : 0));
    list_->CheckScroll();

    if (women.empty()) {
        const engine::Size win = engine::Director::instance().winSize();
        CreateLabel(this, LabelDef(GameState::getInstance()->GetSystemString("NO_FRIEND"))
                              .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2));
    }
    return true;
}

// The pointer has to be a Human*, as the cast is unchecked.
void FriendList::SelectItem(void* object) {
    if (!object) return;
    scenes::ToPropose(static_cast<Human*>(object), SceneManager::REPLACE_NONE, 0.5f);
}
