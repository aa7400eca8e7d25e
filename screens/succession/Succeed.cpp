/*
 * Lists the family's candidate sons and, on a tap, prepares the brother list that the rest of the
 * succession works from. setUp empties that list and SelectItem refills it before asking for the
 * check screen, so HandOver and NextRival find the rivals of the son tapped last. The scroll
 * position outlives the screen: the destructor stores it and the next setUp restores it.
 */
#include "screens/succession/Succeed.h"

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

namespace {

// Kept for the whole run (not saved): a visit to the check screen and back
// finds the list where the player left it.
float gSavedListPosition = 0;

}  // namespace

engine::Scene* Succeed::scene() {
    return WrapInScene(create());
}

Succeed* Succeed::create() {
    return CreateScreen(new Succeed(), &Succeed::setUp);
}

// The age must exceed kAdultAge, so 19 fails and 20 passes. Null is refused before anything is
// read.
bool Succeed::IsCandidate(const Human* human) {
    return human && human->GetType() == Human::TYPE_SON && human->IsTogether() && human->GetAge() > kAdultAge;
}

float Succeed::SavedListPosition() {
    return gSavedListPosition;
}

Succeed::~Succeed() {
    // list_ is still null when setUp ended early, and the stored position then stays as it was.
    if (list_) gSavedListPosition = list_->GetScrollNode()->getPositionY();
}

bool Succeed::setUp() {
    GameData* game = GameState::getGame();
    if (!game || !Base::init(true)) return false;
    SetMenuButton(COMMON_BACK);
    SetBackSceneID(SceneManager::SCENE_JUDGE, SceneManager::REPLACE_NONE, 0);
    game->ClearBrother();

    std::vector<Human*> candidates;
    for (Human* member : game->GetFamily())
        if (IsCandidate(member)) candidates.push_back(member);
    HumanListLayer* list = HumanListLayer::create(candidates, HumanListLayer::LIST_CHARACTER);
    if (!list) return false;
    list->setPosition(0, 100);
    list->SetTouchType(BaseListLayer::TOUCH_SELECT);
    list->SetSelectItemCommand(new SelectItemCommand(this));
    addChild(list, 0);
    list_ = list;
    // The stored position comes from an earlier list, which may have had more or fewer rows than
    // this one.
    list->GetScrollNode()->setPosition(0, gSavedListPosition);
    list->CheckScroll();

    if (candidates.empty()) {
        const engine::Size win = engine::Director::instance().winSize();
        CreateLabel(this, LabelDef(GameState::getInstance()->GetSystemString("NO_SON"))
                              .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2));
    }
    return true;
}

void Succeed::SelectItem(void* object) {
    auto* son = static_cast<Human*>(object);
    GameData* game = GameState::getGame();
    if (!son || !game) return;
    // The rivals are always those of the son chosen last, even when two taps
    // arrive before the check screen is up.
    game->ClearBrother();
    for (Human* member : game->GetFamily()) {
        // Rivals are taken in family order: with five candidates and the first one tapped, the
        // second to fourth join and the fifth is left out.
        if (static_cast<int>(game->GetBrother().size()) >= kRivalMax) break;
        if (member != son && IsCandidate(member)) game->AddBrother(member);
    }
    scenes::ToSucceedCheck(son, SceneManager::REPLACE_NONE, 0);
}
