#pragma once
// The year-end screen: ages everybody, queues the year's events and shows
// them one at a time. Information events wait for a tap anywhere; questions
// wait for one of their answer buttons, whose callback changes the family and
// may put a follow-up event at the front of the queue. The year summary comes
// last; when the queue runs dry the game goes back to the main screen, or to
// the title screen (without saving) when the head has died.
#include <deque>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "ui/Base.h"

namespace engine {
class Label;
class MenuItem;
class Menu;
class Node;
class Scene;
}  // namespace engine

class GameData;
class Human;

class NewYear : public Base {
public:
    // The value indexes the handler table.
    enum EVENT_TYPE : int {
        EV_BORN = 0,
        EV_DIE,
        EV_JOB,
        EV_INFO,
        EV_BAN,
        EV_ADMIT,
        EV_HOBBY,
        EV_DREAM,
        EV_LOW_SCHOOL,
        EV_MIDDLE_SCHOOL,
        EV_HIGH_SCHOOL,
        EV_UNIVERSITY,
        EV_MARRY,
        EV_INDIPENDENCE,
        EV_JOB_QUESTION,
        EV_WANT_MARRY,
        EV_RETIRE,
        EV_SHE_MARRY,
        EV_VIOLENCE,
        EV_VIOLENCE_COUNTER,
        EV_OUT_HOME,
        EV_GAMBLE,
        EV_FLUNK,
        EV_ELECTION,
        EV_PRESIDENT,
        EV_COUNT
    };

    // One queued event. `subject` is the Human* the event is about (the
    // Spot* for EV_BAN and EV_ADMIT, null for the summary and the elections);
    // `partner` is the spouse-to-be of a marriage, which the queued record
    // owns until the wedding chain or a refusal releases it.
    struct NEW_EVENT {
        EVENT_TYPE type = EV_INFO;
        void* subject = nullptr;
        void* partner = nullptr;
    };

    // Tags of the nodes tests and scripts look up.
    enum Tag {
        TAG_EVENT_LAYER = 1100,
        TAG_EVENT_MENU = 1101,
        TAG_CONTINUE = 1102,
        TAG_TAP_HINT = 1103,  // "tap to continue" under an event that waits for a tap
        TAG_WARNING = 1104,   // a warning line of the summary
    };

    static engine::Scene* scene();
    static NewYear* create();
    // While a year end is on screen the family is between two years (aged,
    // not yet paid): not a state to save.
    static bool IsRunning() { return running_ > 0; }

    void AddEvent(EVENT_TYPE type, void* subject, void* partner);
    void AddEventRightNext(EVENT_TYPE type, void* subject, void* partner);
    // Shows the next event, or ends the year when none is left.
    void DoEvent();
    void DoEvent(engine::Ref* sender);
    // The answer that changes nothing.
    void Nothing(engine::Ref* sender);

    void CheckHumanEvent();
    void CheckSpotEvent();
    void GoToMainMenu();

    // What the head loses of his remaining life at a year end at that age.
    static int YearlyHealthLoss(const Human* head, int age);
    // The summary's warnings once the year is paid: debt just begun (from
    // `goldBefore`, the gold when the year end began), and a remaining life
    // that the next two year ends may use up.
    static std::vector<std::string> Warnings(GameData* game, int goldBefore);
    void SayFarewell();
    void LeaveForTitle();

    // --- handlers, one per EVENT_TYPE
    void EventBorn();
    void EventDie();
    void EventJob();
    void EventInfo();
    void EventBan();
    void EventAdmit();
    void EventHobby();
    void EventDream();
    void EventLowSchool();
    void EventMiddleSchool();
    void EventHighSchool();
    void EventUniversity();
    void EventMarry();
    void EventIndipendence();
    void EventJobQuestion();
    void EventWantMarry();
    void EventRetire();
    void EventSheMarry();
    void EventViolence();
    void EventViolenceCounter();
    void EventOutHome();
    void EventGamble();
    void EventFlunk();
    void EventElection();
    void EventPresident();

    // --- answers to the schooling and career questions
    void GoToLowSchool(engine::Ref* sender);
    void GoToGoodLowSchool(engine::Ref* sender);
    void GoToTemple(engine::Ref* sender);
    void GoToMiddleSchool(engine::Ref* sender);
    void GoToGoodMiddleSchool(engine::Ref* sender);
    void GoToHighSchool(engine::Ref* sender);
    void GoToGoodHighSchool(engine::Ref* sender);
    void GoToUniversity(engine::Ref* sender);
    void GoToEngineerSchool(engine::Ref* sender);
    void GoToSportsSchool(engine::Ref* sender);
    void HaveJob(engine::Ref* sender);
    void RealJob(engine::Ref* sender);
    void DreamJob(engine::Ref* sender);
    void HobbyJob(engine::Ref* sender);
    // --- answers to a marriage request and to violence
    void AdmitMarry(engine::Ref* sender);
    void BanMarry(engine::Ref* sender);
    void CounterAttack(engine::Ref* sender);

    // --- read-outs for the tests and the soak player
    const std::deque<NEW_EVENT>& GetEventQueue() const { return eventQueue_; }
    const NEW_EVENT& GetCurrentEvent() const { return currentEvent_; }
    int GetBornCount() const { return bornCount_; }
    bool IsGameOver() const { return gameOver_; }
    bool IsYearEnded() const { return yearEnded_; }
    const std::vector<Human*>& GetRemovedPersons() const { return removedPersons_; }

protected:
    NewYear();
    ~NewYear() override;
    static int running_;
    bool setup();

private:
    using Handler = void (NewYear::*)();
    using Answer = void (NewYear::*)(engine::Ref*);

    // --- presentation shared by every handler
    Human* Subject() const { return static_cast<Human*>(currentEvent_.subject); }
    Human* Partner() const { return static_cast<Human*>(currentEvent_.partner); }
    void ShowPanel(Human* human, int x, int y);
    void ShowPicture(const char* fileName, int x, int y, int zOrder);
    engine::Label* ShowMessage(const std::string& text, int y);
    engine::MenuItem* AddAnswer(const char* captionKey, int y, Answer answer);
    void HideContinue();
    void ShowTapHint();
    void ShowWarnings(const std::vector<std::string>& lines);
    // Questions about someone who has left the household skip themselves.
    bool SkipUnlessAtHome();

    // --- schooling helpers
    void ShowQuestion(const char* questionKey);
    void SetSchool(const char* jobId);
    void TakeExam(int attr, const char* passJobId);
    std::string JobSentence(Human* child) const;

    // --- bookkeeping
    void AddRemoved(Human* human);
    void DropRemovedPersons();
    void KeepUntilClosed(Human* human);
    // The spouse-to-be of a queued marriage belongs to its record.
    static bool OwnsPartner(const NEW_EVENT& event);
    static void ReleasePartner(NEW_EVENT& event);
    void ClearQueue();

    float width_ = 640;
    float height_ = 960;
    engine::Menu* eventMenu_ = nullptr;         // a child of the event layer
    engine::MenuItem* continueItem_ = nullptr;  // a child of the event menu
    engine::Node* eventLayer_ = nullptr;        // a child of this screen
    NEW_EVENT currentEvent_;
    std::deque<NEW_EVENT> eventQueue_;
    int bornCount_ = 0;
    std::vector<Human*> removedPersons_;  // one reference each
    bool gameOver_ = false;
    bool farewellShown_ = false;
    std::string farewellName_;  // "<name> (<age>)" of the head who died
    int goldAtStart_ = 0;
    Handler handlers_[EV_COUNT];

    bool yearEnded_ = false;
    // Persons already gone from every list whose panel may still be on screen.
    std::vector<engine::RefPtr<Human>> keptAlive_;
};
