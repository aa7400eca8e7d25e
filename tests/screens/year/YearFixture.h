#pragma once
// The year-end screen driven like a player: the build's assets and texts, a
// running game with a family made to order, and stand-ins for the main and
// title screens so a test sees where the year-end went.
#include <json/json.h>

#include <string>
#include <vector>

#include "app/GameSetting.h"
#include "model/Human.h"
#include "screens/year/NewYear.h"
#include "tests/support/EngineFixture.h"

namespace engine {
class MenuItem;
class Node;
}  // namespace engine

class GameData;

class CustomMessageBox;

class YearFixture : public EngineFixture {
public:
    static constexpr int kMainMarker = 9100;
    static constexpr int kTitleMarker = 9116;

protected:
    void SetUp() override;
    void TearDown() override;

    void useLanguage(GameSetting::Language language);
    // A new game whose family is a head of `headAge` with no habit or
    // advantage that draws events, and plenty of life.
    Human* startGame(int headAge = 31, long seed = 7);
    GameData* game() const;
    // A calm member living at home (staff through their own constructor).
    Human* addMember(Human::TYPE type, int age, const std::string& firstName);
    // The same, with the given fields of its save record set (ages of the
    // university and job questions, a passed exam, ...).
    Human* addMember(Human::TYPE type, int age, const std::string& firstName, const Json::Value& fields);
    // A girlfriend who will not marry someone else by herself.
    Human* addGirlfriend(int age, const std::string& firstName);
    // A family this unhappy loses betrayers and meets every habit's incident.
    void makeMiserable();

    // Runs the year-end screen and lets its first event show.
    void beginYear();
    // The year-end screen being shown, or null.
    NewYear* year() const;
    NewYear::EVENT_TYPE current() const;
    std::vector<NewYear::EVENT_TYPE> queued() const;
    engine::Node* eventLayer() const;
    engine::Node* eventMenu() const;
    // Every message line of the event being shown (not the panels' texts).
    std::string message() const;
    bool messageHas(const char* textId) const;
    // A tap on empty screen: the next event, unless a question waits.
    void next();
    // The answer button with that caption, or null.
    engine::MenuItem* answerItem(const char* captionId) const;
    void answer(const char* captionId);
    bool continueShown() const;
    // The farewell box shown when the head has died, or null; its OK leads on.
    CustomMessageBox* farewellBox() const;
    void closeFarewell();
    // Taps through information events, answering questions with their top
    // button, until the year-end has left the screen.
    void finishYear();
    bool atMainMenu() const;
    bool atTitle() const;

    std::string text(const char* id) const;
};
