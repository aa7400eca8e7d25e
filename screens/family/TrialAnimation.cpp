/*
 * Plays the verdict in two timed steps. setUp draws the result; ResultAnimation then shows it,
 * records it and charges a loss, and NextScene takes the text to the following screen. The second
 * step reads the resultText_ that the first one writes, so their order matters.
 */
#include "screens/family/TrialAnimation.h"

#include <cstdlib>

#include "app/GameState.h"
#include "app/StringUtil.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/SceneRoutes.h"
#include "screens/year/YearText.h"
#include "ui/CreateScreen.h"
#include "ui/GameSound.h"
#include "ui/NodeHelpers.h"
#include "ui/SceneManager.h"

engine::Scene* TrialAnimation::scene(TRIAL_TYPE kind, int winRate, int money, Human* defendant) {
    return WrapInScene(create(kind, winRate, money, defendant));
}

TrialAnimation* TrialAnimation::create(TRIAL_TYPE kind, int winRate, int money, Human* defendant) {
    return CreateScreen(new TrialAnimation(), &TrialAnimation::setUp, kind, winRate, money, defendant);
}

bool TrialAnimation::setUp(TRIAL_TYPE kind, int winRate, int money, Human* defendant) {
    if (!defendant || !TrialRules::IsKnownType(kind) || !GameState::getGame()) return false;
    if (!Base::init(false)) return false;
    kind_ = kind;
    winRate_ = winRate;
    money_ = money;
    defendant_ = engine::RefPtr<Human>(defendant);
    // The remainder is a whole number from 0 to 100, both included, which IsWon sets against the
    // win rate. Drawing it once here means the picture, the record and the charge all agree.
    won_ = TrialRules::IsWon(winRate_, lrand48() % 101);

    const engine::Size win = engine::Director::instance().winSize();
    const int cx = static_cast<int>(win.width) / 2;
    const int cy = static_cast<int>(win.height) / 2;
    // The defendant stands at the right-hand desk as who they are.
    const char* room = defendant->GetSex() ? "TRIAL_ANI1_MALE" : "TRIAL_ANI1";
    if (!CreateSprite(this, SpriteDef(GameState::getInstance()->GetResource(room)).At(cx, cy))) return false;
    // The verdict appears after one kStageSeconds and the scene changes after two.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kStageSeconds), engine::CallFunc::create([this] { ResultAnimation(); }),
        engine::DelayTime::create(kStageSeconds), engine::CallFunc::create([this] { NextScene(); })));
    return true;
}

void TrialAnimation::ResultAnimation() {
    // A second call would record the case and take the gold again.
    if (shown_) return;
    shown_ = true;
    GameState* state = GameState::getInstance();
    const engine::Size win = engine::Director::instance().winSize();
    const int cx = static_cast<int>(win.width) / 2;
    const int cy = static_cast<int>(win.height) / 2;
    CreateSprite(this, SpriteDef(state->GetResource("TRIAL_ANI2")).At(cx, cy).ZOrder(1).Tag(TAG_GAVEL));
    // Done before the branches part, so wins and losses are both recorded.
    Remember();
    // "<name> is" and "leaving home", joined as the language writes them.
    resultText_ = year::Sentence(defendant_->GetNameIs(), state->GetSystemString("OUT_HOME"));
    if (won_) {
        CreateSprite(this, SpriteDef(state->GetResource("TRIAL_WIN")).At(cx, cy).ZOrder(10).Tag(TAG_VERDICT));
        GameSound::getInstance()->PlayEffect(GameSound::SE_SUCCESS);
        return;
    }
    CreateSprite(this, SpriteDef(state->GetResource("TRIAL_LOSE")).At(cx, cy).ZOrder(10).Tag(TAG_VERDICT));
    // money_ is the size of the loss, so it is negated to take gold away; a win leaves the gold
    // unchanged.
    if (GameData* game = GameState::getGame()) game->AddPlayerGold(-money_);
    GameSound::getInstance()->PlayEffect(GameSound::SE_FAIL);
    std::string lost = state->GetSystemString("LOSE_MONEY");
    ReplaceString(lost, "%1", GameState::MoneyUnit(money_, GameState::MONEY_MINUS_ONLY));
    // A loss adds the amount as a second line under the sentence built above.
    resultText_ += "\n" + lost;
}

// A succession is filed as an event of its own; the other three kinds share one event and are told
// apart by their id. The last value is 1 for a win and 0 for a loss.
void TrialAnimation::Remember() {
    GameData* game = GameState::getGame();
    if (!game) return;
    // Indexed by kind_, so the order must follow the enum.
    static const char* const kKindIds[] = {"DIVORCE", "DISOWN", "FIRE"};
    if (kind_ == TRIAL_TYPE_SUCCEED) {
        game->Remember(Chronicle::RIVAL_TRIAL, Chronicle::NameOf(defendant_.get()), std::string(), std::string(),
                       won_ ? 1 : 0);
    } else if (kind_ >= 0 && kind_ < 3) {
        game->Remember(Chronicle::TRIAL, Chronicle::NameOf(defendant_.get()), std::string(), kKindIds[kind_], won_ ? 1 : 0);
    }
}

// Both routes carry the same text, but a succession has its own result screen.
void TrialAnimation::NextScene() {
    if (kind_ == TRIAL_TYPE_SUCCEED)
        scenes::ToSucceedTrialResult(defendant_.get(), resultText_, SceneManager::REPLACE_FADE, 0.5f);
    else
        scenes::ToTrialResult(defendant_.get(), resultText_, SceneManager::REPLACE_FADE, 0.5f);
}
