/*
 * Shows the game's former heads as a list, or a centred notice when there are none. scene() wraps
 * what create() builds, and setUp() does the filling: it takes the ancestors from the game, gives
 * them to an AncestorListLayer and ties taps to this screen's SelectItem, which ignores them.
 */
#include "screens/succession/AncestorList.h"

#include <vector>

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "screens/succession/AncestorListLayer.h"
#include "ui/NodeHelpers.h"

engine::Scene* AncestorList::scene() {
    return WrapInScene(create());
}

AncestorList* AncestorList::create() {
    auto* screen = new AncestorList();
    if (!screen->setUp()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

bool AncestorList::setUp() {
    GameData* game = GameState::getGame();
    if (!game || !Base::init(true)) return false;
    SetMenuButton(COMMON_BACK);

    // A copy: the list must not follow later changes of the game's own.
    std::vector<Ancestor*> ancestors = game->GetAncestor();
    // The copy holds pointers, so the list and the game still share the same Ancestor objects.
    AncestorListLayer* list = AncestorListLayer::create(ancestors);
    if (!list) return false;
    list->setPosition(0, 100);
    list->SetTouchType(BaseListLayer::TOUCH_SELECT);
    list->SetSelectItemCommand(new SelectItemCommand(this));
    addChild(list, 0);

    if (ancestors.empty()) {
        const engine::Size win = engine::Director::instance().winSize();
        CreateLabel(this, LabelDef(GameState::getInstance()->GetSystemString("NO_ANCESTOR"))
                              .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2));
    }
    return true;
}
