/*
 * Sets the head against the defendant before a verdict. setUp gets each side's conditions from
 * TrialRules, prints them in two columns and weighs both totals, together with the player's gold,
 * into a win rate and a stake. AddTotals displays those numbers and NEXT hands the same ones to
 * the verdict scene, so the player is judged on what was shown. Nothing is decided or charged
 * here.
 */
#include "screens/family/Trial.h"

#include <vector>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "ui/CreateScreen.h"
#include "ui/HumanPanel.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

engine::Scene* Trial::scene(Human* defendant, int kind) {
    return WrapInScene(create(defendant, kind));
}

Trial* Trial::create(Human* defendant, int kind) {
    return CreateScreen(new Trial(), &Trial::setUp, defendant, kind);
}

bool Trial::setUp(Human* defendant, int kind) {
    GameData* game = GameState::getGame();
    // The kind arrives as a plain int; it is checked here because it is later cast to the enum and
    // used as an array index.
    if (!game || !game->GetMe() || !defendant || !TrialRules::IsKnownType(kind)) return false;
    // The head cannot take himself to court.
    if (defendant == game->GetMe()) {
        engine::log("Trial: the head cannot be the defendant");
        return false;
    }
    if (!Base::init(true)) return false;
    defendant_ = engine::RefPtr<Human>(defendant);
    kind_ = static_cast<TrialRules::TRIAL_TYPE>(kind);  // checked above

    GameState* state = GameState::getInstance();
    const engine::Size win = engine::Director::instance().winSize();
    const int w = static_cast<int>(win.width);
    const int h = static_cast<int>(win.height);
    // A succession gets no BACK button, and doNotification refuses the message as well.
    if (kind_ != TrialRules::TRIAL_TYPE_SUCCEED) SetMenuButton(COMMON_BACK);
    SetMenuButton(4, state->GetSystemString("NEXT"), "Trial");

    HumanPanel* head = HumanPanel::create(game->GetMe());
    HumanPanel* other = HumanPanel::create(defendant);
    if (!head || !other) return false;
    head->setPosition(static_cast<float>(w / 2 - 160), static_cast<float>(h / 2 + 160));
    other->setPosition(static_cast<float>(w / 2 + 160), static_cast<float>(h / 2 + 160));
    addChild(head, 0);
    addChild(other, 0);
    CreateSprite(this, SpriteDef(state->GetResource("TRIAL_BACK")).At(w / 2, 265));

    const std::vector<Condition> mine = TrialRules::Conditions(game, game->GetMe(), kind_);
    const std::vector<Condition> theirs = TrialRules::Conditions(game, defendant, kind_);
    // The two sides have their own line counts, and the vectors are indexed without a size check,
    // so Conditions must return at least that many entries for each. Lines run downwards: the
    // third is at 400 - 2 * 28 = 344.
    for (int i = 0; i < TrialRules::CONDITION_COUNT; ++i)
        PrintCondition(kLineX, kFirstLineY - kLineStep * i, mine[static_cast<std::size_t>(i)]);
    for (int i = 0; i < TrialRules::DEFENDANT_CONDITION_COUNT; ++i)
        PrintCondition(kDefendantLineX, kFirstLineY - kLineStep * i, theirs[static_cast<std::size_t>(i)]);

    const TrialRules::Outcome outcome =
        TrialRules::Weigh(TrialRules::Total(mine), TrialRules::Total(theirs), game->GetPlayerGold());
    winRate_ = outcome.winRate;
    money_ = outcome.stake;
    return AddTotals(outcome);
}

bool Trial::AddTotals(const TrialRules::Outcome& outcome) {
    GameState* state = GameState::getInstance();
    // The x of the right-hand ends: with the anchor at 1 below, longer lines grow to the left and
    // stay 50 clear of the window's edge.
    const int right = static_cast<int>(engine::Director::instance().winSize().width) - 50;
    const engine::Color3B black(0, 0, 0);
    char line[256];
    snprintf(line, sizeof line, "%d vs %d", outcome.headTotal, outcome.defendantTotal);
    engine::Label* totals = CreateLabel(this, LabelDef(line).At(right, 224).FontSize(40).Color(black));
    snprintf(line, sizeof line, "%s: %d%%", state->GetSystemString("WIN_RATE"), outcome.winRate);
    engine::Label* rate = CreateLabel(this, LabelDef(line).At(right, 174).FontSize(40).Color(black));
    // The amount replaces %1 inside the translated text, so each language can place it where its
    // sentence needs it.
    std::string stake = state->GetSystemString("IF_LOSE");
    ReplaceString(stake, "%1", GameState::MoneyUnit(outcome.stake, GameState::MONEY_MINUS_ONLY));
    engine::Label* cost = CreateLabel(
        this, LabelDef(stake.c_str()).At(right, 134).FontSize(28).Color(engine::Color3B(255, 0, 0)));
    if (!totals || !rate || !cost) return false;
    for (engine::Label* label : {totals, rate, cost}) label->setAnchorPoint(engine::Vec2(1, 0.5f));
    return true;
}

void Trial::PrintCondition(int x, int y, Condition condition) {
    char line[512];
    // An overlong line is cut to fit the buffer, not written past its end.
    snprintf(line, sizeof line, "%s: %s(%d)", condition.title.c_str(), condition.detail.c_str(),
             condition.points);
    // Blue for points gained, red for points lost, black for exactly 0.
    const engine::Color3B color = condition.points > 0   ? engine::Color3B(0, 0, 255)
                                  : condition.points < 0 ? engine::Color3B(255, 0, 0)
                                                         : engine::Color3B(0, 0, 0);
    engine::Label* label = CreateLabel(this, LabelDef(line).At(x, y).FontSize(24).Color(color));
    if (!label) return;
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    // The head's column starts at 20, so a line held to 280 ends by 300, 40 short of the
    // defendant's column at 340.
    FitLabel(label, kLineWidth);
}

// Both messages are handled completely here and the base class is not called, since the way back
// depends on the kind of case.
void Trial::doNotification(const std::string& object) {
    SceneManager* router = SceneManager::getInstance();
    if (object == "Back") {
        // Indexed by kind_, so the order must follow the enum values of divorce, disowning and
        // dismissal. Succession has no entry, which is why its test has to come before the lookup.
        static const int kLists[] = {SceneManager::SCENE_DIVORCE, SceneManager::SCENE_DISOWN,
                                     SceneManager::SCENE_FIRE};
        // A succession case has to be fought.
        if (kind_ == TrialRules::TRIAL_TYPE_SUCCEED) return;
        router->NextScene(kLists[kind_], 0, SceneManager::REPLACE_NONE, 0);
    } else if (object == "Trial") {
        scenes::ToTrialAnimation(defendant_.get(), kind_, winRate_, money_, SceneManager::REPLACE_FADE, 0.5f);
    }
}
