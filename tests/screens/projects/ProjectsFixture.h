#pragma once
// The project screens driven like a player: a running game whose children
// hold the jobs the projects ask for, and the rows, ticks and buttons of the
// project list and the team screen.
#include <string>
#include <vector>

#include "model/Human.h"
#include "tests/screens/FrontFixture.h"

namespace engine {
class MenuItemImage;
}

class ProjectsFixture : public FrontFixture {
protected:
    // Children of 25 with the job and every attribute at `attr`.
    std::vector<Human*> children(int count, const char* job, int attr = 50,
                                 Human::TYPE type = Human::TYPE_SON);
    Human* child(const char* job, int attr = 50, Human::TYPE type = Human::TYPE_SON);

    // The project list's panel of a row (0 = idol ... 5 = final election).
    engine::MenuItemImage* row(int index);
    // The texts drawn on the row's band of the screen.
    std::vector<std::string> rowTexts(int index);
    void tapRow(int index);

    // The team screen for a type, and a tick on its n-th candidate row.
    void openTeam(int type);
    void tick(int n);
    bool startEnabled();
    void pressStart();  // as the bottom bar does
    std::string rateText();
};
