// The head's gold, health and action points, the upgrades, possessions,
// counters and the family's happiness.
#include <climits>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/base/NotificationCenter.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Luxury.h"

namespace {

// The yearly base, before RecoverPlayerAP applies what the head and the family add or take.
const int kYearlyAP = 10;

}  // namespace

// Callers set the new value first, so an observer that reads it back finds it up to date.
void GameData::RefreshStatusLayer() {
    engine::NotificationCenter::instance().postNotification("STATUS_CHANGE", "Refresh");
}

int GameData::GetPlayerGold() {
    return gold_;
}

void GameData::AddPlayerGold(int d) {
    // Added in a wider type, since two ints near their limits would overflow before the cap could
    // apply.
    long long gold = static_cast<long long>(gold_) + d;
    gold_ = gold > kGoldMax ? kGoldMax : PinToInt(gold);
    // Comes after the cap, so the chronicle is given the amount the player really holds.
    chronicle_.NoteGold(generation_, gold_);
    SaveChanged();
    RefreshStatusLayer();
}

int GameData::GetPlayerHealth() {
    return health_;
}

// Health stops at 0 however large the loss; a gain is not cut to GetPlayerHealthFull here.
void GameData::AddPlayerHealth(int d) {
    long long health = static_cast<long long>(health_) + d;
    health_ = health < 0 ? 0 : PinToInt(health);
    SaveChanged();
    RefreshStatusLayer();
}

void GameData::SetPlayerHealth(int v) {
    health_ = v;
    SaveChanged();
    RefreshStatusLayer();
}

// The head's plain life, without the advantage that GetPlayerHealthFull adds: with ADVANTAGE_SEX
// and a life of 100 this gives 100 and the other 150.
int GameData::GetPlayerHealthMax() {
    Human* head = GetMe();
    return head ? head->GetLife() : 0;
}

// Raising the maximum leaves the current health alone. Lowering a life of 100 by 20 brings a
// health of 100 down to 80, while a health of 60 stays; with ADVANTAGE_SEX the limit after the
// same loss is 120.
void GameData::AddPlayerHealthMax(int d) {
    if (Human* head = GetMe()) head->AddLife(d);
    // A lower maximum takes the health above it away: "100/99" is no state.
    if (d < 0 && health_ > GetPlayerHealthFull()) health_ = GetPlayerHealthFull();
    SaveChanged();
    RefreshStatusLayer();
}

int GameData::GetPlayerHealthFull() {
    Human* head = GetMe();
    if (!head) return 0;
    const int life = head->GetLife() < 0 ? 0 : head->GetLife();
    // Multiplies before dividing, so only the last half is lost: 101 gives 151. The wider type
    // holds the product for any int life.
    if (head->GetAdvantage() == Human::ADVANTAGE_SEX) return PinToInt(static_cast<long long>(life) * 3 / 2);
    return life;
}

void GameData::RecoverPlayerHealth() {
    // Sets rather than adds, so health above the full value comes down to it, and without a head
    // it becomes 0.
    health_ = GetPlayerHealthFull();
    SaveChanged();
    RefreshStatusLayer();
}

int GameData::GetPlayerAP() {
    return ap_;
}

// Points may go below zero here; the save keeps negative values too.
void GameData::AddPlayerAP(int d) {
    ap_ = PinToInt(static_cast<long long>(ap_) + d);
    SaveChanged();
    RefreshStatusLayer();
}

// Replaces the old points, so neither a rest nor a debt carries over. A faithful head with two
// HABIT_BABY members at home and one JOB_SLAVE gets 10 + 1 - 2 + 1 = 10.
void GameData::RecoverPlayerAP() {
    int ap = kYearlyAP;
    if (Human* head = GetMe()) {
        if (head->GetAdvantage() == Human::ADVANTAGE_FAITHFUL) ap += 1;
        if (head->GetHabit() == Human::HABIT_SLOTH) ap -= 1;
    }
    ap -= CountFamilyHabit(Human::HABIT_BABY);
    ap += FindJobCountInFamily("JOB_SLAVE");
    // The floor comes after all the sums: 10 - 12 + 3 leaves 1, while stopping at 0 before the
    // last addition would leave 3.
    ap_ = ap < 0 ? 0 : ap;
    SaveChanged();
    RefreshStatusLayer();
}

// No upper limit is checked in the upgrades or the setters below. Loading brings each level into 0
// to SPERM_LEVEL_MAX, so a higher one would not survive a save and a load.
void GameData::UpgradeSpermPower() {
    ++spermPower_;
    SaveChanged();
}

void GameData::UpgradeSpermSpeed() {
    ++spermSpeed_;
    SaveChanged();
}

void GameData::UpgradeSpermShield() {
    ++spermShield_;
    SaveChanged();
}

void GameData::SetSpermPower(int v) {
    spermPower_ = v;
    SaveChanged();
}

void GameData::SetSpermSpeed(int v) {
    spermSpeed_ = v;
    SaveChanged();
}

void GameData::SetSpermShield(int v) {
    spermShield_ = v;
    SaveChanged();
}

int GameData::GetSpermPower() {
    return spermPower_;
}

int GameData::GetSpermSpeed() {
    return spermSpeed_;
}

int GameData::GetSpermShield() {
    return spermShield_;
}

// --- possessions --------------------------------------------------------------

Luxury* GameData::HomeAt(int level) {
    return level >= 0 && level < LUXURY_LEVELS ? homes_[level] : nullptr;
}

// Gives null for a level outside the table and for a slot no row has filled; the getters below
// turn that into 0 or an empty string.
Luxury* GameData::CarAt(int level) {
    return level >= 0 && level < LUXURY_LEVELS ? cars_[level] : nullptr;
}

// The level is not checked against LUXURY_LEVELS. Beyond the ends the look-ups find nothing, and a
// load brings the saved level back into range.
void GameData::IncreaseHomeLevel() {
    ++homeLevel_;
    SaveChanged();
}

void GameData::DecreaseHomeLevel() {
    --homeLevel_;
    SaveChanged();
}

void GameData::IncreaseCarLevel() {
    ++carLevel_;
    SaveChanged();
}

void GameData::DecreaseCarLevel() {
    --carLevel_;
    SaveChanged();
}

std::string GameData::GetHomeName(int level) {
    Luxury* home = HomeAt(level);
    return home ? home->GetName() : std::string();
}

std::string GameData::GetCarName(int level) {
    Luxury* car = CarAt(level);
    return car ? car->GetName() : std::string();
}

std::string GameData::GetCurrentHomeName() {
    return GetHomeName(homeLevel_);
}

std::string GameData::GetCurrentCarName() {
    return GetCarName(carLevel_);
}

std::string GameData::GetCurrentHomeImage() {
    Luxury* home = HomeAt(homeLevel_);
    return home ? home->GetImageFilename() : std::string();
}

std::string GameData::GetCurrentCarImage() {
    Luxury* car = CarAt(carLevel_);
    return car ? car->GetImageFilename() : std::string();
}

int GameData::GetHomeCost(int level) {
    Luxury* home = HomeAt(level);
    return home ? home->GetCost() : 0;
}

int GameData::GetCarCost(int level) {
    Luxury* car = CarAt(level);
    return car ? car->GetCost() : 0;
}

std::string GameData::GetHomeCostText(int level) {
    return GameState::MoneyUnit(GetHomeCost(level), GameState::MONEY_UNSIGNED);
}

std::string GameData::GetCarCostText(int level) {
    return GameState::MoneyUnit(GetCarCost(level), GameState::MONEY_UNSIGNED);
}

// Shows half the price, rounded down: a cost of 15 is passed on as 7. Only the text is made; no
// gold moves.
std::string GameData::GetHomeSellCostText(int level) {
    return GameState::MoneyUnit(GetHomeCost(level) / 2, GameState::MONEY_UNSIGNED);
}

std::string GameData::GetCarSellCostText(int level) {
    return GameState::MoneyUnit(GetCarCost(level) / 2, GameState::MONEY_UNSIGNED);
}

int GameData::GetHomeHappy(int level) {
    Luxury* home = HomeAt(level);
    return home ? home->GetHappy() : 0;
}

int GameData::GetCarHappy(int level) {
    Luxury* car = CarAt(level);
    return car ? car->GetHappy() : 0;
}

int GameData::GetHomeCharm(int level) {
    Luxury* home = HomeAt(level);
    return home ? home->GetCharm() : 0;
}

int GameData::GetCarCharm(int level) {
    Luxury* car = CarAt(level);
    return car ? car->GetCharm() : 0;
}

std::string GameData::GetHomeImageFilename(int level) {
    Luxury* home = HomeAt(level);
    return home ? home->GetImageFilename() : std::string();
}

std::string GameData::GetCarImageFilename(int level) {
    Luxury* car = CarAt(level);
    return car ? car->GetImageFilename() : std::string();
}

// --- counters -----------------------------------------------------------------

bool GameData::IsTutorialOK(int i) {
    // The range is tested first, so a wrong index answers false instead of reading outside the
    // array.
    return i >= 0 && i < TUTORIAL_COUNT && tutorial_[i];
}

void GameData::TutorialOK(int i) {
    // An unknown index is ignored and does not mark the game as changed.
    if (i < 0 || i >= TUTORIAL_COUNT) return;
    tutorial_[i] = true;
    SaveChanged();
}

int GameData::GetArchievement(int i) const {
    return i >= 0 && i < ACHIEVEMENT_COUNT ? achievement_[i] : 0;
}

void GameData::SetArchievement(int i, int v) {
    if (i < 0 || i >= ACHIEVEMENT_COUNT) return;
    achievement_[i] = v;
    SaveChanged();
}

void GameData::SetProjectDone(bool done) {
    projectDone_ = done;
    SaveChanged();
}

// Counts clear_ up by one and resets nothing; emptying the game is ClearData's work.
void GameData::Clear() {
    clear_ = AddPinned(clear_, 1);
    SaveChanged();
}

// Events remembered after this call are filed under the new generation, since Remember reads
// generation_ at that moment.
void GameData::IncreaseGeneration() {
    generation_ = AddPinned(generation_, 1);
    SaveChanged();
}

void GameData::IncreaseYears() {
    years_ = AddPinned(years_, 1);
    // Must follow the increment, so that the chronicle hears of the year just begun.
    chronicle_.NoteYear(generation_, years_);
    SaveChanged();
}

void GameData::AddFan(int n) {
    fan_ = AddPinned(fan_, n);
    SaveChanged();
}

// --- happiness ----------------------------------------------------------------

int GameData::GetHappyFromFamily() {
    Human* head = GetMe();
    int n = 0;
    for (Human* h : family_)
        if (h && h != head && !h->IsEmployee() && h->IsTogether()) ++n;
    // Zero or negative: each member at home besides the head and the employees costs one point.
    return -n;
}

int GameData::GetHappyFromMaid() {
    int maids = 0;
    for (Human* h : family_)
        if (h && h->GetType() == Human::TYPE_MAID) ++maids;
    // Every maid in the family counts, whether or not IsTogether holds for her.
    return 5 * maids;
}

int GameData::GetHappy() {
    // Four members at home besides the head, one maid and a home worth 20 give 50 - 4 + 5 + 20 =
    // 71. A debt of 1250 then takes 12 more, leaving 59; a debt under 100 takes nothing, as the
    // division drops the remainder.
    long long happy = 50 + GetHappyFromFamily() + GetHappyFromMaid() + GetHomeHappy(homeLevel_);
    if (gold_ < 0) happy += gold_ / 100;
    return happy < 0 ? 0 : (happy > 100 ? 100 : static_cast<int>(happy));
}

int GameData::GetSupporterCount() {
    // The leading 1LL makes the whole sum wide, so a huge fan count cannot overflow it. A married
    // child of 20 or more counts twice, once as an adult and once as married: with one wife at
    // home and 10 fans the sum is 1 + 1 + 1 + 1 + 10 = 14.
    const long long sum = 1LL + GetWifeNumber(true) + GetChildAdultNumber() + GetChildInLawNumber() + GetFan();
    return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}
