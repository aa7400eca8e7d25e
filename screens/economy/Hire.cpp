#include "screens/economy/Hire.h"

#include <algorithm>
#include <vector>

#include "app/GameState.h"
#include "engine/base/NotificationCenter.h"
#include "model/Employee.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/courtship/NewRelationshipLayer.h"
#include "screens/economy/EmployeeListLayer.h"
#include "screens/economy/ShopRules.h"
#include "ui/CreateScreen.h"
#include "ui/GameSound.h"
#include "ui/Notice.h"
#include "ui/Refusal.h"

engine::Scene* Hire::scene() {
    return WrapInScene(create());
}

Hire* Hire::create() {
    return CreateScreen(new Hire(), &Hire::setUp);
}

Hire::~Hire() {
    engine::NotificationCenter::instance().removeObserver(this, NewRelationshipLayer::kNotification);
}

bool Hire::setUp() {
    GameData* game = GameState::getGame();
    if (!game || !Base::init(true)) return false;
    SetMenuButton(COMMON_BACK);
    list_ = EmployeeListLayer::create(game->GetMyEmployee());
    if (!list_) return false;
    list_->setPosition(0, 100);
    list_->SetTouchType(BaseListLayer::TOUCH_SELECT);
    list_->SetSelectItemCommand(new SelectItemCommand(this));
    list_->SetRefusalHandler([this](void* data) {
        if (auto* kind = static_cast<Employee*>(data))
            refusal::Tell(this, refusal::GoldShort(kind->GetCost()));
    });
    addChild(list_);
    engine::NotificationCenter::instance().addObserver(
        this, NewRelationshipLayer::kNotification,
        [this](const std::string& object) { doPopupNotification(object); });
    return true;
}

int Hire::HiredType(const Employee* kind) {
    if (!kind) return Human::TYPE_HEAD;
    const std::string id = kind->GetID();
    if (id == "JOB_MAID") return Human::TYPE_MAID;
    if (id == "JOB_TUTOR") return Human::TYPE_TUTOR;
    if (id == "JOB_LAWYER") return Human::TYPE_LAWYER;
    return Human::TYPE_HEAD;
}

void Hire::SelectItem(void* object) {
    auto* kind = static_cast<Employee*>(object);
    GameData* game = GameState::getGame();
    if (!kind || !game || popup_) return;
    // The person is settled before any gold moves: a kind that hires nobody
    // costs nothing, and a dimmed row's price is never taken.
    const int type = HiredType(kind);
    if (type == Human::TYPE_HEAD || !CanPay(kind->GetCost())) return;
    auto* person = new Human(static_cast<Human::TYPE>(type));
    // Life is a span from birth: staff arrive grown up, their years already spent.
    person->AddLife(-person->GetAge());
    PayGold(kind->GetCost());
    game->AddFamily(person);
    GameSound::getInstance()->PlayEffect(GameSound::SE_HIRE);
    // Low in the bar that Back leaves empty, clear of the pop-up's line.
    Notice::Show(this, HiredNotice(kind->GetName()), kHiredNoticeY);
    if (ShowPopup(person)) {
        ShowMenuButton(0, false);
        list_->SetTouchable(false);
        game->RefreshStatusLayer();
    }
    // Hired is hired: the kind leaves this year's offer even when the pop-up
    // could not be shown, so it is never paid for twice.
    std::vector<Employee*>& offer = game->GetMyEmployee();
    auto hired = std::find(offer.begin(), offer.end(), kind);
    if (hired != offer.end()) offer.erase(hired);
    ShowOffer();
}

bool Hire::ShowPopup(Human* person) {
    const char* line = GameState::getInstance()->GetSystemString("HIRE_END");
    NewRelationshipLayer* popup = NewRelationshipLayer::create(person, line, true);
    if (!popup) return false;
    popup->setPosition(0, 0);
    addChild(popup, kPopupZOrder);
    popup_ = popup;
    return true;
}

void Hire::doPopupNotification(const std::string&) {
    if (!popup_) return;
    popup_->removeFromParent(true);
    popup_ = nullptr;
    ShowMenuButton(0, true);
    list_->SetTouchable(true);
}

void Hire::ShowOffer() {
    // Every row is built again, so kinds the new gold no longer covers dim.
    list_->InitData(GameState::getGame()->GetMyEmployee());
    list_->CreateList();
}
