// The year-end screen's life: creation, the queue and the driver that shows
// one event after another, and the end of the year.
#include "screens/year/NewYear.h"

#include <algorithm>

#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/year/YearText.h"
#include "ui/CreateScreen.h"
#include "ui/CustomMessageBox.h"
#include "ui/GameSound.h"
#include "ui/SceneManager.h"

namespace {

// The box is created with this name and the observer listens for it, so both must use the same
// string.
const char* const kFarewellBox = "FAREWELL";

}  // namespace

// A count rather than a flag: if one screen is destroyed after another was created, IsRunning
// stays true.
int NewYear::running_ = 0;

// The order must match EVENT_TYPE, since DoEvent uses the type as the index: EV_INFO is 3 and
// finds EventInfo. A new type without an entry here would leave a null handler that still passes
// the range check.
NewYear::NewYear()
    : handlers_{
          &NewYear::EventBorn,        &NewYear::EventDie,
          &NewYear::EventJob,         &NewYear::EventInfo,
          &NewYear::EventBan,         &NewYear::EventAdmit,
          &NewYear::EventHobby,       &NewYear::EventDream,
          &NewYear::EventLowSchool,   &NewYear::EventMiddleSchool,
          &NewYear::EventHighSchool,  &NewYear::EventUniversity,
          &NewYear::EventMarry,       &NewYear::EventIndipendence,
          &NewYear::EventJobQuestion, &NewYear::EventWantMarry,
          &NewYear::EventRetire,      &NewYear::EventSheMarry,
          &NewYear::EventViolence,    &NewYear::EventViolenceCounter,
          &NewYear::EventOutHome,     &NewYear::EventGamble,
          &NewYear::EventFlunk,       &NewYear::EventElection,
          &NewYear::EventPresident,
      } {
    ++running_;
}

NewYear::~NewYear() {
    --running_;
    // The observer's callback holds this screen's pointer, so it must not outlive the screen.
    engine::NotificationCenter::instance().removeObserver(this, kFarewellBox);
    // Spouses-to-be of marriages that were never shown would be lost otherwise.
    ReleasePartner(currentEvent_);
    ClearQueue();
    // After the head's death DropRemovedPersons is not run, so the references taken by AddRemoved
    // are given up here.
    for (Human* human : removedPersons_) human->release();
    removedPersons_.clear();
}

engine::Scene* NewYear::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    // When the layer cannot be made, the caller still gets a scene, an empty one.
    if (NewYear* layer = NewYear::create()) scene->addChild(layer);
    return scene;
}

NewYear* NewYear::create() {
    return CreateScreen(new NewYear(), &NewYear::setup);
}

bool NewYear::setup() {
    engine::Size size = engine::Director::instance().winSize();
    width_ = size.width;
    height_ = size.height;
    if (!Base::init(true)) return false;
    GameData* game = GameState::getGame();
    Human* head = game ? game->GetMe() : nullptr;
    if (!head) {
        engine::log("NewYear: no head of the family, no year to end");
        return false;
    }

    eventLayer_ = engine::Node::create();
    eventLayer_->setPosition(0, 0);
    addChild(eventLayer_, 0, TAG_EVENT_LAYER);

    // Read before any event can move gold, so the summary can tell a debt begun this year from an
    // older one.
    goldAtStart_ = game->GetPlayerGold();
    // Decided on the age before this year's ageing, so it is always first.
    if (head->GetAge() % 4 == 0 && game->GetClear() <= 4) AddEvent(EV_ELECTION, nullptr, nullptr);
    CheckHumanEvent();
    CheckSpotEvent();
    AddEvent(EV_INFO, nullptr, nullptr);

    // The first event is shown by a delayed action, after setup has returned and the queue is
    // complete.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                       engine::CallFunc::create([this] { DoEvent(); })));
    GameSound::getInstance()->PlayMusic(GameSound::MUSIC_PUB, true);
    return true;
}

// Nothing is retained here. For the types named in OwnsPartner, the caller's reference to the
// partner passes to the record.
void NewYear::AddEvent(EVENT_TYPE type, void* subject, void* partner) {
    eventQueue_.push_back(NEW_EVENT{type, subject, partner});
}

void NewYear::AddEventRightNext(EVENT_TYPE type, void* subject, void* partner) {
    // Two follow-ups added this way are shown in the reverse order of the calls.
    eventQueue_.push_front(NEW_EVENT{type, subject, partner});
}

void NewYear::DoEvent(engine::Ref*) {
    DoEvent();
}

void NewYear::Nothing(engine::Ref*) {
    DoEvent();
}

void NewYear::DoEvent() {
    // A late tap after the last event must not end the year a second time.
    if (yearEnded_) return;
    engine::NotificationCenter::instance().postNotification("STATUS_CHANGE", "Refresh");

    if (!eventQueue_.empty()) {
        // The menu and its continue item go with the layer's children, so the pointers to them are
        // cleared at once.
        eventLayer_->removeAllChildren();
        eventMenu_ = nullptr;
        continueItem_ = nullptr;
        // A handler that passes the partner on to a new record must clear it in currentEvent_;
        // otherwise the reference the new record relies on is released here.
        if (OwnsPartner(currentEvent_) && currentEvent_.partner) {
            engine::log("NewYear: a marriage left unanswered, its partner is released");
            ReleasePartner(currentEvent_);
        }
        currentEvent_ = eventQueue_.front();
        eventQueue_.pop_front();
        ShowMenuLayer(false);

        eventMenu_ = engine::Menu::create();
        eventMenu_->setPosition(0, 0);
        eventLayer_->addChild(eventMenu_, 0, TAG_EVENT_MENU);
        continueItem_ = engine::MenuItem::create([this](engine::Ref* sender) { DoEvent(sender); });
        // Centred and as large as the screen, so a tap anywhere continues; its order of -1 puts it
        // beneath items added to the menu at 0 or above.
        continueItem_->setPosition(width_ / 2, height_ / 2);
        continueItem_->setContentSize(engine::Size(width_, height_));
        eventMenu_->addChild(continueItem_, -1, TAG_CONTINUE);

        if (currentEvent_.type >= 0 && currentEvent_.type < EV_COUNT) {
            const Handler handler = handlers_[static_cast<int>(currentEvent_.type)];
            (this->*handler)();
            ShowTapHint();
        } else {
            engine::log("NewYear: unknown event %d skipped", static_cast<int>(currentEvent_.type));
            // Each call takes one event off the queue, so a run of unknown types still comes to an
            // end.
            DoEvent();
        }
        return;
    }

    yearEnded_ = true;
    if (gameOver_) {
        SayFarewell();
        return;
    }
    // Queued events hold plain pointers to their subjects, so the persons noted by AddRemoved
    // leave the game's lists only now that the queue is empty.
    DropRemovedPersons();
    GoToMainMenu();
}

// The head's death closes the game with a word of farewell; its OK leads to
// the title. The slot keeps the game as the main screen last saved it.
void NewYear::SayFarewell() {
    GameSound::getInstance()->StopMusic();
    // Keeps a second call from adding another observer and another box.
    if (farewellShown_) return;
    farewellShown_ = true;
    const std::string text = year::TextWith("HEAD_FAREWELL", farewellName_);
    engine::NotificationCenter::instance().addObserver(this, kFarewellBox, [this](const std::string& answer) {
        if (answer == "OK" || answer == "CLOSE") LeaveForTitle();
    });
    CustomMessageBox* box = CustomMessageBox::create(CustomMessageBox::BOX_OK, text.c_str(), kFarewellBox);
    // Without a box no answer would ever come, and the player would be stuck on this screen.
    if (!box) {
        LeaveForTitle();
        return;
    }
    addChild(box, 1000);
}

void NewYear::LeaveForTitle() {
    // Removed first, so that a further answer from the box cannot start the scene change again.
    engine::NotificationCenter::instance().removeObserver(this, kFarewellBox);
    // The story's recap comes before the title.
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_RECAP, nullptr, nullptr,
                                           SceneManager::REPLACE_FADE, 0.5f);
}

void NewYear::GoToMainMenu() {
    GameSound::getInstance()->StopMusic();
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_MAIN_MENU, nullptr, nullptr,
                                           SceneManager::REPLACE_FADE, 0.5f);
}

// --- bookkeeping -------------------------------------------------------------

void NewYear::AddRemoved(Human* human) {
    if (!human) return;
    // A person may be reported twice in one year; a single entry keeps one retain matched by one
    // release.
    if (std::find(removedPersons_.begin(), removedPersons_.end(), human) != removedPersons_.end()) return;
    human->retain();
    removedPersons_.push_back(human);
}

// Each list holds one reference to its persons: taking someone out of a list
// gives that reference up as well. One walk over each list, however many left.
void NewYear::DropRemovedPersons() {
    // Two references end here: the one each list held, for the persons ErasePersons returns, and
    // then the one AddRemoved took. Ours goes last, so a person stays alive while the lists are
    // cleared.
    if (GameData* game = GameState::getGame())
        for (Human* human : game->ErasePersons(removedPersons_)) human->release();
    for (Human* human : removedPersons_) human->release();
    removedPersons_.clear();
}

void NewYear::KeepUntilClosed(Human* human) {
    // Nothing takes entries out again; they last as long as the screen does.
    keptAlive_.emplace_back(human);
}

bool NewYear::OwnsPartner(const NEW_EVENT& event) {
    // A new event type whose record owns its partner has to be added here, or that partner is
    // never released by the queue.
    return event.type == EV_WANT_MARRY || event.type == EV_MARRY || event.type == EV_INDIPENDENCE;
}

void NewYear::ReleasePartner(NEW_EVENT& event) {
    if (OwnsPartner(event) && event.partner) static_cast<Human*>(event.partner)->release();
    // Clearing the pointer makes a second call harmless, and DoEvent and the destructor may both
    // reach the same record.
    event.partner = nullptr;
}

void NewYear::ClearQueue() {
    // The records hold bare pointers, so dropping them without this walk would lose the partners'
    // references.
    for (NEW_EVENT& event : eventQueue_) ReleasePartner(event);
    eventQueue_.clear();
}
