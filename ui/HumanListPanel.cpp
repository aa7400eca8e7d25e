/*
 * Fills one list row for a person: face and home mark, a name line that shares the upper line with
 * the income, and the expenditure on the lower line. The order matters, since the income must be
 * measured before the name line can be fitted beside it. A missing picture is tolerated, while a
 * missing label makes the whole row fail.
 */
#include "ui/HumanListPanel.h"
#include "ui/CreateScreen.h"

#include <climits>
#include <cstdio>
#include <string>

#include "app/GameSetting.h"
#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "model/Job.h"
#include "ui/NodeHelpers.h"

namespace {

// Expenditure is shown as a negative amount; INT_MIN has no positive twin.
int Negated(int value) {
    // An expenditure of 500 becomes -500; negating INT_MIN would overflow a signed int, so it
    // becomes INT_MAX.
    return value == INT_MIN ? INT_MAX : -value;
}

bool IsPartnerOrStaff(const Human* human) {
    return human->GetType() == Human::TYPE_WIFE || human->IsEmployee();
}

}  // namespace

HumanListPanel* HumanListPanel::create(Human* human) {
    return CreateScreen(new HumanListPanel(), &HumanListPanel::initWithHuman, human);
}

engine::Label* HumanListPanel::AddLabel(const char* text, int x, int y, int fontSize, int r, int g, int b,
                                        float anchorX, float anchorY) {
    // The casts keep only the low eight bits, so each colour part must be within 0..255.
    engine::Color3B color(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                          static_cast<std::uint8_t>(b));
    engine::Label* label = CreateLabel(this, LabelDef(text).At(x, y).FontSize(fontSize).Color(color));
    if (label) label->setAnchorPoint(engine::Vec2(anchorX, anchorY));
    return label;
}

bool HumanListPanel::initWithHuman(Human* human) {
    if (!human) return false;
    human_ = human;
    GameState* state = GameState::getInstance();
    if (!BaseListPanel::init(state->GetResource("LIST_PANEL"))) return false;

    CreateSprite(this, SpriteDef(human->GetFaceFilename().c_str()).At(34, 34).ZOrder(10));
    GameData* game = GameState::getGame();
    if (game && game->IsTogether(human))
        CreateSprite(this, SpriteDef(state->GetResource("HOME")).At(54, 18).ZOrder(11));

    Job* job = human->GetJob();
    // Without a job the name line simply ends after the age.
    std::string jobName = job ? job->GetNameFor(human->GetSex()) : std::string();
    char line[256];
    std::snprintf(line, sizeof line, "%s(%d) %s", human->GetName().c_str(), human->GetAge(), jobName.c_str());
    engine::Label* nameLine = AddLabel(line, 90, kTopFoot, 26, 0, 0, 0, 0, 0);
    if (!nameLine) return false;
    std::string income = GameState::MoneyUnit(human->GetIncome(), GameState::MONEY_SIGNED);
    engine::Label* incomeLabel = AddLabel(income.c_str(), 620, kTopFoot, 26, 0, 0, 255, 1, 0);
    // The income's width decides the room for the name: an income 120 wide leaves 620 - 120 - 10 -
    // 90 = 400.
    if (!incomeLabel) return false;
    // Long names and job titles (English ones above all) would run into the income.
    FitLabel(nameLine, static_cast<int>(620 - incomeLabel->getContentSize().width) - kGap - 90);
    std::string spending = GameState::MoneyUnit(Negated(human->GetExpenditure()), GameState::MONEY_SIGNED);
    // A little smaller than the income: the lower line has more to hold.
    spending_ = AddLabel(spending.c_str(), 620, kBottomFoot, 24, 255, 0, 0, 1, 0);
    if (!spending_) return false;

    if (IsPartnerOrStaff(human)) {
        // Pregnancy takes the place of the difficulty mark, as both start at x = 90 on the lower
        // line.
        if (human->GetPregnancy() != 0) {
            if (!AddLabel(state->GetSystemString("PREGNANCY"), 90, kBottomFoot, 26, 255, 0, 0, 0, 0))
                return false;
        } else {
            // The English word is the longest: smaller, but still readable, it
            // leaves the letter its place.
            bool english = GameSetting::getInstance()->GetLanguage() == GameSetting::LANGUAGE_ENGLISH;
            // Anchored at half its height, so both font sizes are centred on the same line.
            if (!AddLabel(state->GetSystemString("DIFFICULT"), 90, kBottomFoot + 15, english ? 22 : 26, 0, 0,
                          0, 0, 0.5f))
                return false;
            // A zero mark means no letter; the label is still made, with empty text.
            char mark = human->GetDifficultMark();
            std::string letter = mark ? std::string(1, mark) : std::string();
            if (!AddLabel(letter.c_str(), 230, kBottomFoot, 26, 0, 0, 255, 0, 0)) return false;
        }
    }
    return true;
}

int HumanListPanel::SpendingLeft() const {
    // The label is anchored by its right edge at 620, so one 150 wide begins at 470. Without a
    // label the whole line up to 620 is free.
    return spending_ ? static_cast<int>(spending_->boundingBox().minX()) : 620;
}
