#pragma once
// A running game for the court and family screens: members whose traits are
// set so that each scores exactly what a test gives it.
#include <string>

#include "model/Human.h"
#include "tests/screens/FrontFixture.h"

class CourtFixture : public FrontFixture {
protected:
    // No trait scores anything: attributes 0, a job without a court bonus,
    // an advantage and habit outside the tables.
    static void Neutral(Human* person);
    // The head, neutral.
    Human* startCourt(GameSetting::Language language = GameSetting::LANGUAGE_ENGLISH);
    // A neutral member living at home, named for the test's messages.
    Human* member(Human::TYPE type, const std::string& firstName, int age = 20);
    // Taps the row of the shown list that holds the person.
    void tapRow(Human* person);
    bool inFamily(Human* person);
    bool dismissed(Human* person);
    // The labels of the shown scene, joined by "|".
    std::string shownTexts() const;
};
