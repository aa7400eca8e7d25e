// What the year end says before it is too late: that the household has just
// gone into debt, and that the head's remaining life may not see two more
// year ends (with or without a son who could take over); and, on every event
// that waits for a tap, that a tap goes on.
#include <string>
#include <vector>

#include "app/GameState.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/succession/Handover.h"
#include "screens/year/NewYear.h"
#include "screens/year/YearText.h"
#include "ui/NodeHelpers.h"

namespace {

const int kWarningTop = 142;  // below the summary's last line
const int kWarningFont = 20;
const int kHintY = 20;
const int kHintFont = 22;
const float kHintDelay = 0.6f;

}  // namespace

int NewYear::YearlyHealthLoss(const Human* head, int age) {
    const int penalty = age > 50 ? (age - 50) / 10 : 0;
    int loss = 2 + penalty;
    if (head && head->GetAdvantage() == Human::ADVANTAGE_HEALTH) loss -= 1;
    if (head && head->GetHabit() == Human::HABIT_ILL) loss += 1;
    return loss;
}

std::vector<std::string> NewYear::Warnings(GameData* game, int goldBefore) {
    std::vector<std::string> lines;
    if (!game) return lines;
    if (goldBefore >= 0 && game->GetPlayerGold() < 0)
        lines.push_back(year::TextWith(
            "WARN_DEBT", GameState::MoneyUnit(game->GetTotalIncome(), GameState::MONEY_SIGNED)));

    Human* head = game->GetMe();
    const int life = game->GetPlayerHealthMax();
    if (!head || life <= 0) return lines;  // the year end already ends the game
    const int age = head->GetAge();
    if (life > YearlyHealthLoss(head, age + 1) + YearlyHealthLoss(head, age + 2)) return lines;
    bool heir = false;
    for (Human* member : game->GetFamily()) heir = heir || succession::IsHeir(game, member);
    lines.push_back(year::TextWith(heir ? "WARN_LIFE_HEIR" : "WARN_LIFE_NO_HEIR", std::to_string(life)));
    return lines;
}

void NewYear::ShowWarnings(const std::vector<std::string>& lines) {
    float top = kWarningTop;
    for (const std::string& line : lines) {
        engine::Label* label =
            CreateLabel(eventLayer_, LabelDef(line.c_str())
                                         .At(static_cast<int>(width_ / 2), static_cast<int>(top))
                                         .FontSize(kWarningFont)
                                         .Color(engine::Color3B(255, 196, 96))
                                         .Box(600, 0, engine::TextAlign::Center)
                                         .Tag(TAG_WARNING));
        if (!label) continue;
        label->setAnchorPoint(engine::Vec2(0.5f, 1));
        top -= label->getContentSize().height + 6;
    }
}

void NewYear::ShowTapHint() {
    if (yearEnded_ || !eventLayer_ || !continueItem_ || !continueItem_->isVisible()) return;
    if (eventLayer_->getChildByTag(TAG_TAP_HINT)) return;
    engine::Label* hint = CreateLabel(eventLayer_, LabelDef(year::Text("TAP_TO_CONTINUE"))
                                                       .At(static_cast<int>(width_ / 2), kHintY)
                                                       .FontSize(kHintFont)
                                                       .Color(engine::Color3B(200, 200, 200))
                                                       .Tag(TAG_TAP_HINT));
    if (!hint) return;
    // Once the event's own text has been taken in.
    hint->setOpacity(0);
    hint->runAction(
        engine::Sequence::create(engine::DelayTime::create(kHintDelay), engine::FadeIn::create(0.3f)));
}
