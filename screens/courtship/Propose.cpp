/*
 * Builds the screen where the head of the household weighs a proposal. setUp stores the woman,
 * fills the button bar and fixes the rate: 100 for staff, otherwise the sum of the comparisons,
 * which are printed as well. Button presses reach doNotification by name and lead back to the
 * list, to the break-up question or to StartProposal, which spends 1 AP and hands the woman and
 * the rate to the animation screen. The comparisons read the game's head and woman_ unchecked, so
 * setUp verifies both before BuildConditions runs.
 */
#include "screens/courtship/Propose.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "ui/CreateScreen.h"
#include "ui/CustomMessageBox.h"
#include "ui/GameSound.h"
#include "ui/HumanPanel.h"
#include "ui/MenuLayer.h"
#include "ui/NodeHelpers.h"
#include "ui/Refusal.h"
#include "ui/SceneManager.h"

namespace {

const char* Text(const char* id) {
    return GameState::getInstance()->GetSystemString(id);
}

std::string Number(long long n) {
    return std::to_string(n);
}

// Pins a 64-bit result to the nearest int limit, so an extreme income or gap keeps its sign
// instead of wrapping: 3000000000 becomes 2147483647.
int Clamped(long long n) {
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, n)));
}

// Compares pointers, so it finds this very Human, not another with equal data. The pointer is not
// dereferenced here.
bool Contains(const std::vector<Human*>& list, const Human* human) {
    return std::find(list.begin(), list.end(), human) != list.end();
}

constexpr const char* kBreakUpBox = "BREAK_UP";

// Bottom-bar captions are drawn at this z-order inside their button.
constexpr int kCaptionZOrder = 10;

// The line width left between the line's start and the window's edge.
constexpr int kConditionRight = 620;

}  // namespace

engine::Scene* Propose::scene(Human* woman) {
    return WrapInScene(create(woman));
}

Propose* Propose::create(Human* woman) {
    return CreateScreen(new Propose(), &Propose::setUp, woman);
}

// Employment decides which list counts: staff must be in the family list, any other woman in the
// girlfriend list. The answer holds only for the moment of the call, so StartProposal and the
// animation screen ask again before they spend AP or hold a wedding. A null game or woman gives
// false.
bool Propose::IsCandidate(GameData* game, Human* woman) {
    if (!game || !woman) return false;
    if (woman->IsEmployee()) return Contains(game->GetFamily(), woman);
    return Contains(game->GetGirlfriend(), woman);
}

// Order matters here: woman_ must be set before BuildConditions reads it, and rate_ must be final
// before the total is formatted near the end. A false return means the screen could not be built.
bool Propose::setUp(Human* woman) {
    GameData* game = GameState::getGame();
    if (!woman || !game || !game->GetMe()) return false;
    woman_ = engine::RefPtr<Human>(woman);
    if (!Base::init(true)) return false;

    const bool employee = woman->IsEmployee();
    SetMenuButton(0, Text("BACK"), "BackToFriendList");
    SetMenuButton(4, Text("PROPOSE_BUTTON"), "Propose");
    // Taken once, when the screen opens. StartProposal therefore checks the AP again when the
    // press arrives.
    EnableMenuButton(4, game->GetPlayerAP() >= 1);
    RefuseMenuButton(4, [] { return refusal::ApShort(1); });
    // Slot 2 is given no button for staff, and AskBreakUp and Delete turn staff away as well, so
    // breaking up stays limited to girlfriends.
    if (!employee) SetMenuButton(2, Text("DELETE_RELATIONSHIP"), "Delete");

    GameState* state = GameState::getInstance();
    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    AddApMark();
    CreateSprite(this, SpriteDef(state->GetResource("PROPOSE_BACK")).At(w / 2, 265));
    HumanPanel* head = HumanPanel::create(game->GetMe());
    HumanPanel* her = HumanPanel::create(woman);
    if (!head || !her) return false;
    head->setPosition(static_cast<float>(w / 2 - 160), static_cast<float>(h / 2 + 160));
    her->setPosition(static_cast<float>(w / 2 + 160), static_cast<float>(h / 2 + 160));
    addChild(head, 10);
    addChild(her, 10);

    // Staff skip the comparisons and conditions_ stays empty. A rate of 100 cannot lose in
    // ProposeAnimation::DrawOutcome, where the highest number drawn is 100.
    if (employee) {
        rate_ = kEmployeeRate;
    } else {
        BuildConditions();
        // Rows step down by 28: the first lies at 400, the ninth at 400 - 28 * 8 = 176, which
        // leaves room for the total at 141.
        for (std::size_t i = 0; i < conditions_.size(); ++i)
            PrintCondition(60, 400 - 28 * static_cast<int>(i), conditions_[i]);
    }

    char line[256];
    std::snprintf(line, sizeof line, "%s: %d%%", Text("PROPOSE_RATE"), rate_);
    engine::Label* rate = CreateLabel(
        this, LabelDef(line).At(w / 2, employee ? 260 : 141).FontSize(36).Color(engine::Color3B(0, 0, 0)));
    if (rate) FitLabel(rate, w - 40);
    return true;
}

void Propose::AddApMark() {
    // The mark sits on the PROPOSE button's upper left corner like a badge,
    // above the caption however long it is. Hung on the button, it dims with it.
    const engine::Vec2 at(524, 86);
    MenuLayer* bar = GetMenuLayer();
    engine::MenuItem* button = bar ? bar->GetButton(4) : nullptr;
    const char* mark = GameState::getInstance()->GetResource("AP_MARK");
    // Without a button to hang on, the mark goes onto the screen itself at the same point, so the
    // AP cost still shows.
    if (!button) {
        CreateSprite(this, SpriteDef(mark).At(static_cast<int>(at.x), static_cast<int>(at.y)).ZOrder(20));
        return;
    }
    // A child's position is relative to its parent, so the window point is converted first.
    // Passing 524, 86 directly would shift the mark by the button's own offset.
    const engine::Vec2 local = button->convertToNodeSpace(at);
    CreateSprite(
        button,
        SpriteDef(mark).At(static_cast<int>(local.x), static_cast<int>(local.y)).ZOrder(kCaptionZOrder - 1));
}

// The order of this list is the order of the printed rows. The sum is kept in 64 bits and pinned
// only at the end, so large terms of opposite sign can still cancel. For example -50 for age, 102
// for income, -15 for family, 30 for advantage, -10 for habit, 20 for hobby and 10 for pleas, with
// nothing for car and home, give 87.
void Propose::BuildConditions() {
    conditions_ = {AgeCondition(),       IncomeCondition(), WifeCondition(),
                   AdvantageCondition(), HabitCondition(),  HobbyCondition(),
                   CountCondition(),     CarCondition(),    HomeCondition()};
    long long sum = 0;
    for (const Condition& c : conditions_) sum += c.rate;
    rate_ = Clamped(sum);
}

// Each year the head is older costs 10 points and each year he is younger adds 10: 30 against 25
// gives d = 5 and -50, 25 against 30 gives +50. The text shows the gap without its sign, and OLDER
// or YOUNGER describes the head.
Propose::Condition Propose::AgeCondition() {
    const long long d = static_cast<long long>(GameState::getGame()->GetMe()->GetAge()) - woman_->GetAge();
    std::string detail;
    if (d == 0) {
        detail = Text("SAME_AGE");
    } else {
        // Ages are bounded on load, so the gap fits an int; "1 yr" in English.
        const long long gap = std::llabs(d);
        detail = (gap <= INT_MAX ? GameState::CountWithUnit(static_cast<int>(gap), "AGE_UNIT")
                                 : Number(gap) + Text("AGE_UNIT")) +
                 Text(d > 0 ? "OLDER" : "YOUNGER");
    }
    return {Text("AGE_DIFFERENT"), detail, Clamped(-10 * d)};
}

// Meeting her hoped-for income exactly is worth 100, and each full 100 above or below moves that
// by one point: 1250 against a hope of 1000 gives 250 / 100 + 100 = 102. The difference is not
// bounded before the final pinning, so income can outweigh the other terms.
Propose::Condition Propose::IncomeCondition() {
    const long long income = GameState::getGame()->GetMe()->GetIncome();
    const long long hope = woman_->GetMarryCondition();
    const long long diff = income - hope;
    const char sign = diff > 0 ? '>' : (diff == 0 ? '=' : '<');
    // Integer division truncates toward zero, so 150 short still gives 99.
    return {Text("HOPE_MONEY"), Number(income) + " " + sign + " " + Number(hope), Clamped(diff / 100 + 100)};
}

// Wives and children are counted together and each one costs 5 points: one wife and two children
// give -15.
Propose::Condition Propose::WifeCondition() {
    GameData* game = GameState::getGame();
    const int n = game->GetWifeNumber(true) + game->GetChildNumber(true);
    return {Text("FAMILY_NUMBER"), Number(n), -5 * n};
}

// Only the head's advantage is judged, not hers. Values without a case add 0, but the row is still
// printed with the advantage's name.
Propose::Condition Propose::AdvantageCondition() {
    Human* head = GameState::getGame()->GetMe();
    int rate = 0;
    switch (head->GetAdvantage()) {
        case Human::ADVANTAGE_FAITHFUL:
        case Human::ADVANTAGE_BANK:
        case Human::ADVANTAGE_GENIUS:
            rate = 10;
            break;
        case Human::ADVANTAGE_POSITIVE:
            rate = 30;
            break;
        case Human::ADVANTAGE_BEAUTY:
            rate = 50;
            break;
        default:
            break;
    }
    return {Text("ADVANTAGE"), head->GetAdvantageName(), rate};
}

// HABIT_ILL is the one habit here that raises the rate; the other listed ones lower it.
// HABIT_BETRAY at -100 cancels the whole base that a matching income gives.
Propose::Condition Propose::HabitCondition() {
    Human* head = GameState::getGame()->GetMe();
    int rate = 0;
    switch (head->GetHabit()) {
        case Human::HABIT_ILL:
            rate = 30;
            break;
        case Human::HABIT_VIOLENCE:
            rate = -20;
            break;
        case Human::HABIT_BETRAY:
            rate = -100;
            break;
        case Human::HABIT_BABY:
        case Human::HABIT_UGLY:
        case Human::HABIT_NEGATIVE:
            rate = -50;
            break;
        case Human::HABIT_LUXURY:
        case Human::HABIT_GAMBLE:
        case Human::HABIT_FOOL:
        case Human::HABIT_SEX:
            rate = -10;
            break;
        default:  // sloth and anything unknown
            break;
    }
    return {Text("HABIT"), head->GetHabitName(), rate};
}

Propose::Condition Propose::HobbyCondition() {
    const bool same = woman_->GetHobby() == GameState::getGame()->GetMe()->GetHobby();
    return {Text("HOBBY"), Text(same ? "IS_SAME" : "IS_DIFFERENT"), same ? 20 : 0};
}

// Earlier refusals help: ProposeAnimation::ShowFailure raises this count after each no, and each
// plea is worth 10 points, so three give 30.
Propose::Condition Propose::CountCondition() {
    const long long count = woman_->GetProposeCount();
    return {Text("PLEA"), Number(count), Clamped(10 * count)};
}

// The charm of the current car level is used directly as percent points; HomeCondition does the
// same with the home level.
Propose::Condition Propose::CarCondition() {
    GameData* game = GameState::getGame();
    return {Text("CAR"), game->GetCurrentCarName(), game->GetCarCharm(game->GetCarLevel())};
}

Propose::Condition Propose::HomeCondition() {
    GameData* game = GameState::getGame();
    return {Text("HOME"), game->GetCurrentHomeName(), game->GetHomeCharm(game->GetHomeLevel())};
}

// Blue marks a term that helps, red one that hurts, black one that changes nothing. Text beyond
// the buffer is cut off by snprintf rather than overrunning it.
void Propose::PrintCondition(int x, int y, const Condition& condition) {
    char line[512];
    std::snprintf(line, sizeof line, "%s: %s(%d%%)", condition.title.c_str(), condition.detail.c_str(),
                  condition.rate);
    engine::Color3B color(0, 0, 0);
    if (condition.rate > 0) color = engine::Color3B(0, 0, 255);
    if (condition.rate < 0) color = engine::Color3B(255, 0, 0);
    engine::Label* label = CreateLabel(this, LabelDef(line).At(x, y).FontSize(24).Color(color));
    if (!label) return;
    // Anchored at its left edge, so x is where the text begins and kConditionRight - x is the room
    // left: 620 - 60 = 560 for the rows of setUp.
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    FitLabel(label, kConditionRight - x);
}

void Propose::doNotification(const std::string& object) {
    SceneManager* router = SceneManager::getInstance();
    if (object == "BackToFriendList") {
        router->NextScene(SceneManager::SCENE_FRIEND_LIST, nullptr, SceneManager::REPLACE_NONE, 0.5f);
    } else if (object == "Delete") {
        AskBreakUp();
    } else if (object == "Propose") {
        StartProposal();
    }
}

void Propose::keyBackClicked() {
    // BACK here is named for the list it returns to, so the frame's own back
    // key handling (which looks for "Back") does not see it.
    MenuLayer* bar = GetMenuLayer();
    engine::MenuItem* back = bar ? bar->GetButton(0) : nullptr;
    // A hidden or disabled button leaves the key unconsumed. Otherwise the key is claimed first
    // and then sent through the bar, so it takes the same path as a tap on BACK.
    if (!back || !bar->isVisible() || !back->isVisible() || !back->isEnabled()) return;
    engine::Director::instance().consumeBackKey();
    bar->menuButtonPush(back);
}

void Propose::AskBreakUp() {
    if (!woman_ || woman_->IsEmployee()) return;
    std::string message = Text("ASK_BREAK_UP");
    ReplaceString(message, "%1", woman_->GetName());
    // Letting her go cannot be undone: NO keeps her and everything as it was.
    CustomMessageBox::Ask(this, message, kBreakUpBox, [this] { Delete(); });
}

// Runs from the confirmation box, so her place in the list is checked afresh. The screen returns
// to the list even when she was no longer in it.
void Propose::Delete() {
    GameData* game = GameState::getGame();
    if (!game || woman_->IsEmployee()) return;
    std::vector<Human*>& girlfriends = game->GetGirlfriend();
    // Only a woman still in the list is let go; her list's reference goes
    // with her, and this screen's own keeps her until it closes.
    if (Contains(girlfriends, woman_.get())) {
        GameSound::getInstance()->PlayEffect(GameSound::SE_ERASE);
        game->EraseGirlfriend(woman_.get());
        game->Remember(Chronicle::GIRLFRIEND_LOST, Chronicle::NameOf(woman_.get()), std::string(), "PARTED");
        // Erasing her from the list does not drop the reference held for it, so that is done here,
        // and only when she was found; a second release would take away a reference someone else
        // holds.
        woman_->release();
    }
    SceneManager::getInstance()->NextScene(SceneManager::SCENE_FRIEND_LIST, nullptr,
                                           SceneManager::REPLACE_NONE, 0.5f);
}

// The AP is spent only after every check has passed and before the screen changes. The rate passed
// on is the one shown, not a new calculation.
void Propose::StartProposal() {
    GameData* game = GameState::getGame();
    if (!game || game->GetPlayerAP() < 1 || !IsCandidate(game, woman_.get())) return;
    game->AddPlayerAP(-1);
    scenes::ToProposeAnimation(woman_.get(), rate_, SceneManager::REPLACE_FADE, 0.5f);
}
