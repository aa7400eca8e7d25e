/*
 * Sets up people whose court scores come only from what a test adds, and finds them again on the
 * screen and in the game. The head and added members pass through the same neutralising step, so
 * traits a test wants must be set after the person is made. Rows are tapped by person, and the
 * family and dismissed lists are searched by pointer.
 */
#include "tests/screens/family/CourtFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/GameData.h"
#include "ui/HumanListPanel.h"

void CourtFixture::Neutral(Human* person) {
    for (int i = 0; i < Human::ATTR_COUNT; ++i) person->SetAttr(i, 0);
    person->SetJob("JOB_PART_TIMER");
    person->SetAdvantage(99);
    person->SetHabit(99);
}

Human* CourtFixture::startCourt(GameSetting::Language language) {
    Human* head = startGame(0, language);
    Neutral(head);
    return head;
}

Human* CourtFixture::member(Human::TYPE type, const std::string& firstName, int age) {
    Human* person = addMember(type, age);
    Neutral(person);
    person->SetFirstName(firstName);
    person->SetLastName("Kim");
    return person;
}

void CourtFixture::tapRow(Human* person) {
    for (HumanListPanel* row : allShown<HumanListPanel>()) {
        if (row->GetHuman() != person) continue;
        const engine::Rect box = worldBox(row);
        // The tap may change the scene and free the rows: look no further.
        tap(box.minX() + box.size.width / 2, box.minY() + box.size.height / 2);
        return;
    }
    // A person not listed fails the test, but the test goes on.
    ADD_FAILURE() << "no row for " << person->GetFirstName();
}

bool CourtFixture::inFamily(Human* person) {
    const std::vector<Human*>& family = game()->GetFamily();
    return std::find(family.begin(), family.end(), person) != family.end();
}

// True only for exactly one entry, so a person sent away twice fails here too.
bool CourtFixture::dismissed(Human* person) {
    const std::vector<Human*>& gone = game()->GetDismissed();
    return std::count(gone.begin(), gone.end(), person) == 1;
}

std::string CourtFixture::shownTexts() const {
    std::string joined;
    for (const std::string& t : labelTexts(shownScene())) joined += t + "|";
    return joined;
}
