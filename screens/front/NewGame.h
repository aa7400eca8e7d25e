#pragma once
// Setting up the first head of the family: first and last name, job, hobby,
// and a rolled perk, flaw and set of attributes. START fills the head, resets
// the family and shows the introduction.
#include <string>
#include <vector>

#include "ui/Base.h"

namespace engine {
class Menu;
class Scene;
}  // namespace engine

class Human;
class Job;

class NewGame : public Base {
public:
    enum Tag {
        TAG_FIRST_NAME = 100,
        TAG_LAST_NAME = 101,
        TAG_JOB = 102,
        TAG_HOBBY = 103,
        TAG_ADVANTAGE = 104,
        TAG_HABIT = 105,
        TAG_POWER = 106,
        TAG_INTELLIGENCE = 107,
        TAG_DEXTERITY = 108,
        TAG_CONVERSATION = 109,
    };
    // Display order of the rolled attributes.
    enum { SHOWN_POWER = 0, SHOWN_INTELLIGENCE, SHOWN_DEXTERITY, SHOWN_CONVERSATION, SHOWN_COUNT };

    static engine::Scene* scene();
    static NewGame* create();

    void NextJob(engine::Ref* sender);
    void PreviousJob(engine::Ref* sender);
    void NextHobby(engine::Ref* sender);
    void PreviousHobby(engine::Ref* sender);
    void RandomAttr();
    void RandomSetting(engine::Ref* sender);

    void doNotification(const std::string& object) override;
    // The answer of the "NEW_GAME" box.
    void doStartNotification(const std::string& object);
    void StartNewGame();

    Human* GetHead() const { return head_; }
    const std::vector<Job*>& GetJobChoices() const { return jobChoices_; }
    int GetJobIndex() const { return jobIndex_; }
    int GetHobby() const { return hobby_; }
    int GetShownAttr(int i) const { return i >= 0 && i < SHOWN_COUNT ? attrs_[i] : 0; }

protected:
    NewGame() = default;
    ~NewGame() override;
    bool setUp();

private:
    // A yellow caption centred at x 100, kept left of `right`.
    void AddRow(const char* captionId, int y, int right);
    void AddArrows(int y, void (NewGame::*previous)(engine::Ref*), void (NewGame::*next)(engine::Ref*));
    void ShowJob();
    void ShowHobby();
    void ShowRolled();

    engine::Menu* menu_ = nullptr;  // child
    Human* head_ = nullptr;         // owned by the family list
    std::vector<Job*> jobChoices_;
    int jobIndex_ = 0;
    int hobby_ = -1;
    int advantage_ = 0;
    int habit_ = 0;
    int attrs_[SHOWN_COUNT] = {};
};
