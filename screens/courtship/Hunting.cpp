#include "screens/courtship/Hunting.h"

#include "app/GameState.h"
#include "engine/base/NotificationCenter.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Spot.h"
#include "screens/courtship/NewRelationshipLayer.h"
#include "screens/courtship/SpotListLayer.h"
#include "ui/CreateScreen.h"
#include "ui/GameSound.h"
#include "ui/Refusal.h"

engine::Scene* Hunting::scene() {
    return WrapInScene(create());
}

Hunting* Hunting::create() {
    return CreateScreen(new Hunting(), &Hunting::setUp);
}

Hunting::~Hunting() {
    // The observer captures this, so it has to go with the screen.
    engine::NotificationCenter::instance().removeObserver(this, NewRelationshipLayer::kNotification);
}

bool Hunting::setUp() {
    if (!Base::init(true)) return false;
    SetMenuButton(COMMON_BACK);
    list_ = SpotListLayer::create();
    if (!list_) return false;
    list_->setPosition(0, 100);
    list_->SetTouchType(BaseListLayer::TOUCH_SELECT);
    list_->SetSelectItemCommand(new SelectItemCommand(this));
    list_->SetRefusalHandler([this](void* data) {
        auto* place = static_cast<Spot*>(data);
        if (!place) return;
        // The gold first: the AP come back every year, gold may take longer.
        std::string reason = refusal::GoldShort(place->GetCost());
        if (reason.empty()) reason = refusal::ApShort(place->GetEnergy());
        refusal::Tell(this, reason);
    });
    addChild(list_, 1);
    engine::NotificationCenter::instance().addObserver(
        this, NewRelationshipLayer::kNotification,
        [this](const std::string& object) { doPopupNotification(object); });
    return true;
}

void Hunting::SelectItem(void* object) {
    auto* place = static_cast<Spot*>(object);
    GameData* game = GameState::getGame();
    // One visit at a time: the pop-up of the last one is still waiting for its touch.
    if (!place || !game || popUp_) return;
    Human* woman = place->MeetHuman();
    if (!woman) return;
    game->AddPlayerGold(-place->GetCost());
    game->AddPlayerAP(-place->GetEnergy());
    // The girlfriend list takes over her first reference.
    game->AddGirlfriend(woman);
    game->Remember(Chronicle::GIRLFRIEND, Chronicle::NameOf(woman));
    GameSound::getInstance()->PlayEffect(GameSound::SE_YES);

    popUp_ =
        NewRelationshipLayer::create(woman, GameState::getInstance()->GetSystemString("HUNTING_END"), true);
    if (popUp_) {
        popUp_->setPosition(0, 0);
        addChild(popUp_, kPopUpZOrder);
    }
    ShowMenuButton(0, false);
    list_->SetTouchable(false);
    // Without a pop-up there is nothing to touch to get back; refresh at once.
    if (!popUp_) doPopupNotification("Touch");
}

// SelectItem calls this too when no pop-up could be made, so only the removal is conditional. The
// text passed in is not looked at.
void Hunting::doPopupNotification(const std::string&) {
    if (popUp_) {
        popUp_->removeFromParent(true);
        // Clearing the pointer is what lets SelectItem accept the next visit.
        popUp_ = nullptr;
    }
    ShowMenuButton(0, true);
    list_->SetTouchable(true);
    list_->Refresh();
}
