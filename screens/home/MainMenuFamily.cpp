// Where the household stands on the main screen.
#include <vector>

#include "app/GameState.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/home/MainMenu.h"
#include "ui/NodeHelpers.h"

namespace {

// Rows hold an odd number of people: 9 below 18, then two more per 18.
int PerRow(int count) {
    return 2 * ((count / 9) / 2) + 9;
}

// Many rows are squeezed together so the group never grows much past its limit.
int RowStep(int lastRow, int limit) {
    return 40 * lastRow < limit ? 40 : limit / lastRow;
}

}  // namespace

int MainMenu::GroupDepth(int count, int limit) {
    if (count < 1) return 0;
    const int lastRow = (count - 1) / PerRow(count);
    return lastRow > 0 ? RowStep(lastRow, limit) * lastRow : 0;
}

engine::Vec2 MainMenu::FamilyPosition(int index, int count, int baseY, int limit, int width) {
    const int perRow = PerRow(count);
    const int stepX = 540 / (perRow - 1);
    const int lastRow = (count - 1) / perRow;
    const int rowStep = RowStep(lastRow, limit);
    int centreX = static_cast<int>(width * 0.5);
    const int row = index / perRow;
    // A last row with an even number of people is shifted half a step left to stay centred.
    if (row == lastRow && ((count - 1) % perRow) % 2 == 1) centreX -= stepX / 2;
    const int column = index % perRow;
    const int x = column % 2 == 0 ? centreX - stepX * (column / 2) : centreX + stepX * ((column + 1) / 2);
    const int y = baseY - rowStep * row;
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

void MainMenu::PutFamily(const char* file, int index, int count, int baseY, int limit) {
    const int width = static_cast<int>(engine::Director::instance().winSize().width);
    const engine::Vec2 at = FamilyPosition(index, count, baseY, limit, width);
    CreateSprite(family_, SpriteDef(file).At(static_cast<int>(at.x), static_cast<int>(at.y)));
}

namespace {

template <class InGroup>
void PutGroup(MainMenu* screen, InGroup inGroup, int count, int baseY, int limit) {
    GameData* game = GameState::getGame();
    int index = 0;
    // A copy: nothing here changes the list, but the walk must not depend on it.
    const std::vector<Human*> family = game->GetFamily();
    for (Human* member : family) {
        if (!member || !inGroup(member) || !member->IsTogether()) continue;
        screen->PutFamily(member->GetCharacterFilename().c_str(), index++, count, baseY, limit);
    }
}

int WindowHeight() {
    return static_cast<int>(engine::Director::instance().winSize().height);
}

}  // namespace

void MainMenu::PutWife() {
    PutGroup(
        this, [](Human* h) { return h->GetType() == Human::TYPE_WIFE; },
        GameState::getGame()->GetWifeNumber(true), WindowHeight() - 230, 60);
}

void MainMenu::PutChilds() {
    PutGroup(
        this, [](Human* h) { return h->IsChild(); }, GameState::getGame()->GetChildNumber(true),
        WindowHeight() - 310, 120);
}

void MainMenu::PutEmployee() {
    // Every employee counts, also one away from home, so the others keep their places.
    // More rows grow upwards: the last row stands where one row would, clear of the info row.
    const int count = GameState::getGame()->GetEmployeeCount();
    PutGroup(
        this, [](Human* h) { return h->IsEmployee(); }, count, EmployeeBaseY(count), kEmployeeLimit);
}

int MainMenu::EmployeeBaseY(int count) {
    return WindowHeight() - 450 + GroupDepth(count, kEmployeeLimit);
}
