/*
 * Shows the partners open to the conception game and sends the chosen one on. setUp collects them
 * through Partners, puts them in a list whose command calls back into SelectItem, and adds a
 * message when there are none. SelectItem picks the tutorial or the game itself, and OPERATION
 * opens the upgrade screen.
 */
#include "screens/courtship/WifeList.h"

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

// Dereferences its argument, so both loops in Partners test for null before calling it.
bool IsFree(const Human* partner) {
    return partner->GetPregnancy() == 0 && partner->GetDifficult() <= WifeList::kDifficultyLimit;
}

}  // namespace

engine::Scene* WifeList::scene() {
    return WrapInScene(create());
}

WifeList* WifeList::create() {
    return CreateScreen(new WifeList(), &WifeList::setUp);
}

// Family members come first, in family order, then the girlfriends. Without a game or a head the
// result is empty, not an error.
std::vector<Human*> WifeList::Partners(GameData* game) {
    std::vector<Human*> partners;
    Human* head = game ? game->GetMe() : nullptr;
    if (!head) return partners;
    // This one habit widens both searches: it lets maids, tutors and lawyers of the family through
    // and opens the girlfriend list.
    const bool betrays = head->GetHabit() == Human::HABIT_BETRAY;
    for (Human* member : game->GetFamily()) {
        if (!member) continue;
        const Human::TYPE type = member->GetType();
        const bool partner = type == Human::TYPE_WIFE || type == Human::TYPE_SLAVE ||
                             (betrays && (type == Human::TYPE_MAID || type == Human::TYPE_TUTOR ||
                                          type == Human::TYPE_LAWYER));
        if (partner && IsFree(member) && member->IsTogether()) partners.push_back(member);
    }
    // Only girlfriends of type TYPE_WIFE qualify, and unlike family members they are not asked
    // whether they are together with the head.
    if (betrays) {
        for (Human* woman : game->GetGirlfriend())
            if (woman && woman->GetType() == Human::TYPE_WIFE && IsFree(woman)) partners.push_back(woman);
    }
    return partners;
}

bool WifeList::setUp() {
    GameData* game = GameState::getGame();
    if (!game || !Base::init(true)) return false;
    GameState* state = GameState::getInstance();
    SetMenuButton(COMMON_BACK);
    SetMenuButton(4, state->GetSystemString("OPERATION"), "OPERATION");

    const std::vector<Human*> partners = Partners(game);
    HumanListLayer* list = HumanListLayer::create(partners, HumanListLayer::LIST_WIFE);
    if (!list) return false;
    list->setPosition(0, 100);
    list->SetTouchType(BaseListLayer::TOUCH_SELECT);
    list->SetSelectItemCommand(new SelectItemCommand(this));
    addChild(list, 1);

    // The list is added even when empty, so the message is simply drawn on the otherwise bare
    // screen.
    if (partners.empty()) {
        const engine::Size win = engine::Director::instance().winSize();
        CreateLabel(this, LabelDef(state->GetSystemString("NO_SEX"))
                              .At(static_cast<int>(win.width) / 2, static_cast<int>(win.height) / 2));
    }
    return true;
}

void WifeList::SelectItem(void* object) {
    GameData* game = GameState::getGame();
    if (!object || !game) return;
    Human* wife = static_cast<Human*>(object);
    if (game->IsTutorialOK(0))
        scenes::ToFertilization(wife, SceneManager::REPLACE_FADE, 0.5f);
    else
        scenes::ToTutorial(wife, SceneManager::REPLACE_FADE, 0.5f);
}

void WifeList::doNotification(const std::string& object) {
    // The base class sees each message first, which lets it handle the common back button set up
    // in setUp.
    Base::doNotification(object);
    if (object == "OPERATION")
        SceneManager::getInstance()->NextScene(SceneManager::SCENE_SPERM_UPGRADE, nullptr,
                                               SceneManager::REPLACE_NONE, 0.5f);
}
