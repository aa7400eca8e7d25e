// Incidents: places opening and closing with the head's age, gambling,
// violence in the family, and the four-yearly elections.
#include <climits>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Spot.h"
#include "screens/year/NewYear.h"
#include "screens/year/YearText.h"
#include "ui/NodeHelpers.h"

namespace {

// Kept positive; EventGamble negates it both for the gold and for the amount shown.
const int kGambleLoss = 10000;
const int kPanelRise = 100;
const int kSpotTextWidth = 620;
const int kElectionFont = 32;

// One row per election already won.
struct ElectionRow {
    int rivalVotes;  // both rivals together
    // This and the fields below hold text keys, which are looked up through year::Text when the
    // event is drawn.
    const char* headline;
    const char* rival1;
    const char* rival2;
    const char* president;
};

// The order of the rows is the order of the elections, since the number of wins is used as the
// index. The rivals' votes grow from 10 in the first row to 150 in the last.
const ElectionRow kElections[] = {
    {10, "ELECTION_DONE", "CANDIDATE_NAME1_1", "CANDIDATE_NAME1_2", "EVENT_PRESIDENT"},
    {30, "ELECTION_DONE2", "CANDIDATE_NAME2_1", "CANDIDATE_NAME2_2", "EVENT_PRESIDENT2"},
    {60, "ELECTION_DONE3", "CANDIDATE_NAME3_1", "CANDIDATE_NAME3_2", "EVENT_PRESIDENT3"},
    {100, "ELECTION_DONE4", "CANDIDATE_NAME4_1", "CANDIDATE_NAME4_2", "EVENT_PRESIDENT4"},
    {150, "ELECTION_DONE5", "CANDIDATE_NAME5_1", "CANDIDATE_NAME5_2", "EVENT_PRESIDENT5"},
};
// Taken from the table itself, so a new row counts without a change here.
const int kElectionCount = sizeof kElections / sizeof kElections[0];

// Gives null for a number outside the table, for example 5 wins with five rows, and both callers
// test for that before using the row.
const ElectionRow* ElectionFor(int won) {
    return won >= 0 && won < kElectionCount ? &kElections[won] : nullptr;
}

}  // namespace

// --- places ------------------------------------------------------------------

namespace {

// Draws a place event for both EventAdmit and EventBan, which differ just in the ending added to
// the place's name.
void ShowSpot(engine::Node* layer, Spot* spot, const char* endingKey, float width, float height) {
    const int x = static_cast<int>(width / 2);
    CreateSprite(
        layer, SpriteDef(spot->GetImageFilename().c_str()).At(x, static_cast<int>(height / 2 + kPanelRise)));
    // Name and ending are joined into one label, so the width limit below applies to the whole
    // sentence.
    const std::string text = spot->GetName() + year::Text(endingKey);
    engine::Label* label = CreateLabel(layer, LabelDef(text.c_str()).At(x, 240));
    FitLabel(label, kSpotTextWidth);
}

}  // namespace

// In the two place events the subject is a Spot and not a Human, hence the cast in place of
// Subject(). The cast checks nothing, so these events have to be queued with a Spot.
void NewYear::EventAdmit() {
    ShowSpot(eventLayer_, static_cast<Spot*>(currentEvent_.subject), "SPOT_ADMIT", width_, height_);
}

void NewYear::EventBan() {
    ShowSpot(eventLayer_, static_cast<Spot*>(currentEvent_.subject), "SPOT_BAN", width_, height_);
}

// --- gambling and violence ---------------------------------------------------------

void NewYear::EventGamble() {
    // The loss is booked without looking at the balance first. It is part of the change in gold
    // that the year summary reports.
    GameState::getGame()->AddPlayerGold(-kGambleLoss);
    Human* gambler = Subject();
    ShowPanel(gambler, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kPanelRise));
    ShowMessage(
        year::Format("%s\n%s", year::Sentence(gambler->GetNameIs(), year::Text("GAMBLE_EVENT")).c_str(),
                     GameState::MoneyUnit(-kGambleLoss, GameState::MONEY_MINUS_ONLY)),
        270);
}

// Works out the damage to the head, applies it, and then decides how the event goes on: to his
// death, to the next event after an outburst of his own, or to the choice between hitting back and
// forgiving.
void NewYear::EventViolence() {
    GameData* game = GameState::getGame();
    Human* head = game->GetMe();
    Human* violent = Subject();
    // The damage runs from 1 to 3: one point as a base, one more if the violent person has the
    // health advantage, and one more if the head has the illness habit.
    int damage = 1;
    if (violent->GetAdvantage() == Human::ADVANTAGE_HEALTH) ++damage;
    if (head->GetHabit() == Human::HABIT_ILL) ++damage;
    // Taken from the head's maximum health, and before IsDead() is asked below, so that the answer
    // includes this blow.
    game->AddPlayerHealthMax(-damage);

    // A head who lives alone lashes out at nobody: the outburst costs him and
    // there is nobody to hit back at.
    const bool outburst = violent == head;
    ShowPanel(violent, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kPanelRise));
    std::string text = year::Format(
        "%s\n%d%s",
        year::Sentence(violent->GetNameIs(), year::Text(outburst ? "VIOLENCE_SELF" : "VIOLENCE_EVENT"))
            .c_str(),
        damage, year::Text("VIOLENCE_DAMAGE"));
    const bool headDied = head->IsDead();
    if (headDied) {
        text += "\n";
        text += year::Text("VIOLENCE_DIE");
        // Queued right behind this event, so EventDie comes before anything else still waiting. It
        // finds the head as its subject and ends the story.
        AddEventRightNext(EV_DIE, head, nullptr);
    }
    ShowMessage(text, 290);
    if (headDied || outburst) return;  // the next tap shows his death or the next event
    // Reached only when the head survives and somebody else was violent. With the continue button
    // hidden, the event goes on through one of the two answers.
    AddAnswer("VIOLENCE_COUNTER", 200, &NewYear::CounterAttack);
    AddAnswer("VIOLENCE_FORGIVE", 100, &NewYear::Nothing);
    HideContinue();
}

// Passes the violent person on as the subject, who thereby becomes the victim of
// EventViolenceCounter.
void NewYear::CounterAttack(engine::Ref*) {
    AddEventRightNext(EV_VIOLENCE_COUNTER, currentEvent_.subject, nullptr);
    DoEvent();
}

void NewYear::EventViolenceCounter() {
    Human* head = GameState::getGame()->GetMe();
    Human* victim = Subject();
    // The roles are swapped against EventViolence: the head's health advantage now adds to the
    // blow and the victim's illness habit makes it worse. A head with the advantage hitting an ill
    // victim does 2 + 1 = 3.
    int damage = head->GetAdvantage() == Human::ADVANTAGE_HEALTH ? 2 : 1;
    if (victim->GetHabit() == Human::HABIT_ILL) ++damage;
    // A victim left with no life dies at the next year end.
    victim->AddLife(-damage);
    ShowPanel(victim, static_cast<int>(width_ / 2), static_cast<int>(height_ / 2 + kPanelRise));
    ShowMessage(year::Format("%s%s\n%d%s", victim->GetName().c_str(), year::Text("VIOLENCE_EVENT2"), damage,
                             year::Text("VIOLENCE_DAMAGE2")),
                200);
}

// --- elections -----------------------------------------------------------------

void NewYear::EventElection() {
    GameData* game = GameState::getGame();
    GameState* state = GameState::getInstance();
    // The number of elections won so far picks the row. With all five won there is no row, and the
    // event passes on without drawing anything.
    const ElectionRow* row = ElectionFor(game->GetClear());
    if (!row) {
        DoEvent();  // every office is already won
        return;
    }
    // Splits the rivals' votes 60 to 40: 30 votes become 18 and 12. The second share is what
    // remains, so the two always add up to the table's figure. The first rival is the stronger one
    // in every row, which is why the result is tested against him alone; in the first election he
    // has 6 votes, so it takes 7 to win.
    const int rival1 = row->rivalVotes * 6 / 10;
    const int rival2 = row->rivalVotes - rival1;
    const int wives = game->GetWifeNumber(true);
    const int adults = game->GetChildAdultNumber();
    const int married = game->GetChildInLawNumber();
    const int fans = game->GetFan();
    // This count alone decides the election. The numbers of wives, children, in-laws and fans read
    // above are just listed on the screen and not added up here.
    const int votes = game->GetSupporterCount();

    const int x = static_cast<int>(width_ / 2);
    ShowPicture(state->GetResource("ELECTION_EVENT"), x, static_cast<int>(height_ / 2 + kPanelRise), 0);
    const engine::Color3B white = engine::Color3B::white();
    const engine::Color3B yellow(255, 255, 0);
    // Captures by reference, so it is good for use within this event only and must not be stored.
    auto line = [&](const std::string& text, int y, engine::Color3B color) {
        engine::Label* label =
            CreateLabel(eventLayer_, LabelDef(text.c_str()).At(x, y).FontSize(kElectionFont).Color(color));
        FitLabel(label, 600);
    };
    // "<name> <count> <votes>": the unit text carries no space of its own here.
    auto tally = [](const char* name, int count) {
        return year::Format("%s %s", name, GameState::CountWithUnit(count, "TICKET").c_str());
    };
    line(year::Text(row->headline), 380, white);
    line(tally(year::Text(row->rival1), rival1), 340, white);
    line(tally(year::Text(row->rival2), rival2), 300, white);
    line(tally(game->GetMe()->GetName().c_str(), votes), 260, yellow);
    // The player's own vote is written as a fixed 1 in the text.
    line(year::Format("%s: 1 / %s: %d", year::Text("ME"), year::Text("WIFE"), wives), 200, white);
    line(year::Format("%s: %d / %s: %d", year::Text("CHILD"), adults, year::Text("CHILD_IN_LAW"), married),
         160, white);
    // Left out entirely when there are no fans, instead of showing a zero.
    if (fans > 0) line(year::Format("%s: %d", year::Text("FANATIC"), fans), 120, white);

    // A tie with the stronger rival is a loss.
    if (votes > rival1) AddEventRightNext(EV_PRESIDENT, nullptr, nullptr);
}

// Reached from EventElection after a win. The win is booked here and not when the votes are
// counted, so both events look up the same row.
void NewYear::EventPresident() {
    GameData* game = GameState::getGame();
    GameState* state = GameState::getInstance();
    ShowPicture(state->GetResource("PRESIDENT_EVENT"), static_cast<int>(width_ / 2),
                static_cast<int>(height_ / 2 + kPanelRise), 0);
    // The row has to be read before Clear(), while the count still points to the election just
    // won.
    if (const ElectionRow* row = ElectionFor(game->GetClear())) ShowMessage(year::Text(row->president), 300);
    game->Clear();
    // The count is read again after Clear(), so the chronicle gets the updated number and not the
    // one used for the row above.
    game->Remember(Chronicle::ELECTION, std::string(), std::string(), std::string(), game->GetClear());
}
