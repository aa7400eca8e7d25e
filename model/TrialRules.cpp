/*
 * Scores the two sides of a court case and turns the totals into a win rate and a stake.
 * Conditions collects one person's scored lines, Total adds them up, and the first Weigh does the
 * arithmetic on plain numbers. The second Weigh gathers those numbers from the running game and
 * passes them on. Apart from the constant tables no state is kept here, and people and game are
 * only queried.
 */
#include "model/TrialRules.h"

#include <algorithm>
#include <cmath>

#include "app/GameState.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"

namespace {

const char* Text(const char* id) {
    return GameState::getInstance()->GetSystemString(id);
}

// Rows: advantages 0..6; columns: divorce, disowning, dismissal, succession.
constexpr int kAdvantagePoints[][4] = {
    {50, 100, 150, 50},    // faithful
    {50, 0, 0, 50},        // bank
    {50, 0, -50, 150},     // sex
    {100, 100, 100, 100},  // genius
    {0, 0, 0, 100},        // health
    {20, 20, 20, 20},      // positive
    {100, 0, 0, 0},        // beauty
};

// Rows: habits 0..10; columns: divorce, disowning, succession (a dismissal
// weighs no habit).
constexpr int kHabitPoints[][3] = {
    {-30, -30, -80},     // luxury
    {-100, -100, -200},  // gamble
    {50, 50, -100},      // ill
    {-150, -150, -150},  // violence
    {-150, -150, -100},  // betray
    {-20, -20, -50},     // baby
    {-50, -50, -100},    // fool
    {-80, -80, 50},      // sex
    {-20, -20, -50},     // sloth
    {-60, 0, 0},         // ugly
    {-50, -30, -50},     // negative
};

// Row counts come from the tables themselves, so the bounds checks below follow when a row is
// added.
constexpr int kAdvantageRows = sizeof kAdvantagePoints / sizeof kAdvantagePoints[0];
constexpr int kHabitRows = sizeof kHabitPoints / sizeof kHabitPoints[0];

// Succession is case 3 but habit column 2, because dismissal (2) has no column; -1 means that
// habits do not count.
int HabitColumn(int kind) {
    switch (kind) {
        case TrialRules::TRIAL_TYPE_DIVORCE:
            return 0;
        case TrialRules::TRIAL_TYPE_DISOWN:
            return 1;
        case TrialRules::TRIAL_TYPE_SUCCEED:
            return 2;
        default:
            return -1;
    }
}

// The head is recognised by pointer identity, so the very object the game holds must be passed.
bool IsHead(GameData* game, Human* person) {
    return game && person && game->GetMe() == person;
}

}  // namespace

int TrialRules::AdvantagePoints(int kind, int advantage) {
    if (!IsKnownType(kind) || advantage < 0 || advantage >= kAdvantageRows) return 0;
    // The case number is used directly as the column, so the order of TRIAL_TYPE and the table's
    // columns must stay the same.
    return kAdvantagePoints[advantage][kind];
}

int TrialRules::HabitPoints(int kind, int habit) {
    const int column = HabitColumn(kind);
    if (column < 0 || habit < 0 || habit >= kHabitRows) return 0;
    return kHabitPoints[habit][column];
}

TrialRules::Condition TrialRules::IntelligenceCondition(Human* person) {
    const int value = person->GetAttr(Human::ATTR_INT);
    return {Text("ATTR_INT_FULL"), std::to_string(value), value};
}

TrialRules::Condition TrialRules::ConversationCondition(Human* person) {
    const int value = person->GetAttr(Human::ATTR_CON);
    return {Text("ATTR_CON_FULL"), std::to_string(value), value};
}

TrialRules::Condition TrialRules::JobCondition(Human* person) {
    Job* job = person->GetJob();
    // Having no job still yields a titled line, with an empty name and 0 points, so the list keeps
    // its length.
    if (!job) return {Text("JOB"), "", 0};
    return {Text("JOB"), job->GetName(), job->GetTrailAdvantage()};
}

TrialRules::Condition TrialRules::AdvantageCondition(Human* person, int kind) {
    return {Text("ADVANTAGE"), person->GetAdvantageName(), AdvantagePoints(kind, person->GetAdvantage())};
}

TrialRules::Condition TrialRules::HabitCondition(Human* person, int kind) {
    return {Text("HABIT"), person->GetHabitName(), HabitPoints(kind, person->GetHabit())};
}

TrialRules::Condition TrialRules::LawyerCondition(GameData* game, Human* person) {
    // Anyone but the head gets a zero line instead of none, which keeps both sides at seven
    // conditions.
    if (!IsHead(game, person)) return {Text("JOB_LAWYER"), "0", 0};
    const int lawyers = game->GetLawyerCount();
    return {Text("JOB_LAWYER"), std::to_string(lawyers), kPointsPerLawyer * lawyers};
}

TrialRules::Condition TrialRules::PositionCondition(GameData* game, Human* person) {
    if (!IsHead(game, person)) return {Text("POSITION"), "0", 0};
    static const char* const kOffices[] = {"NONE",         "POSITION_LV1", "POSITION_LV2",
                                           "POSITION_LV3", "POSITION_LV4", "POSITION_LV5"};
    const int level = game->GetClear();
    // Guards the index into kOffices; its six names cover levels 0..5, so raising PRESIDENCY_MAX
    // needs more names. Level 3 reads POSITION_LV3 and scores 60.
    const bool known = level >= 0 && level <= GameData::PRESIDENCY_MAX;
    return {Text("POSITION"), known ? Text(kOffices[level]) : "", kPointsPerPresidency * level};
}

std::vector<TrialRules::Condition> TrialRules::Conditions(GameData* game, Human* person, int kind) {
    if (!person) return {};
    // The two lines that count only for the head come last, so a defendant's display can stop
    // after the first five.
    return {IntelligenceCondition(person),    ConversationCondition(person), JobCondition(person),
            AdvantageCondition(person, kind), HabitCondition(person, kind),  LawyerCondition(game, person),
            PositionCondition(game, person)};
}

int TrialRules::Total(const std::vector<Condition>& conditions) {
    int total = 0;
    for (const Condition& c : conditions) total += c.points;
    return total;
}

TrialRules::Outcome TrialRules::Weigh(int headTotal, int defendantTotal, int gold) {
    Outcome outcome;
    outcome.headTotal = headTotal;
    outcome.defendantTotal = defendantTotal;
    // Widened so that lifting, adding and multiplying by 100 cannot overflow int.
    long long head = headTotal;
    long long defendant = defendantTotal;
    // Lift both so the smaller is 1: the gap, which sets the stake, stays.
    if (head <= 0 || defendant <= 0) {
        // Totals of -30 and 20 give a lift of 31, hence 1 and 51: the rate is 100 / 52, cut to 1
        // percent, and the gap is still 50. Both being at least 1 also keeps the divisor above
        // zero.
        const long long lift = 1 - std::min(head, defendant);
        head += lift;
        defendant += lift;
    }
    outcome.winRate = static_cast<int>(100 * head / (head + defendant));
    // The stake percentage is how far the defendant leads, held to 0..50. A head who is level or
    // ahead gets 0 and so pays the minimum stake.
    const long long gap = std::min<long long>(kStakePercentMax, std::max<long long>(0, defendant - head));
    const double stake = std::trunc(static_cast<double>(gold) / 100.0 * static_cast<double>(gap));
    // With 10000 gold and a gap of 30 the stake is 3000; with 2000 gold it would be 600 and is
    // raised to 1000.
    outcome.stake = stake < kStakeMinimum ? kStakeMinimum : static_cast<int>(stake);
    return outcome;
}

TrialRules::Outcome TrialRules::Weigh(GameData* game, Human* defendant, int kind) {
    // With someone missing, two zero totals are weighed, which gives a 50 percent rate and the
    // minimum stake.
    if (!game || !game->GetMe() || !defendant) return Weigh(0, 0, 0);
    const int head = Total(Conditions(game, game->GetMe(), kind));
    return Weigh(head, Total(Conditions(game, defendant, kind)), game->GetPlayerGold());
}
