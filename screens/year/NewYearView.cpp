// What every year-end event is drawn with: person panels, pictures, white
// message lines and answer buttons, all on the event layer; and the year
// summary.
#include <cstdio>
#include <string>

#include "app/GameState.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "model/GameData.h"
#include "model/Human.h"
#include "screens/year/NewYear.h"
#include "screens/year/YearText.h"
#include "ui/HumanPanel.h"
#include "ui/NodeHelpers.h"

namespace {

// Messages wrap inside the screen rather than run off its edges.
const int kMessageWidth = 600;
const int kMessageFont = 32;
// Text lies above the answers and the panels, so a long message that wraps downwards is not
// covered by them.
const int kMessageZ = 20;
const int kAnswerZ = 10;

}  // namespace

// A panel that cannot be made is logged and left out; the event goes on with its text and answers.
void NewYear::ShowPanel(Human* human, int x, int y) {
    HumanPanel* panel = HumanPanel::create(human);
    if (!panel) {
        engine::log("NewYear: no panel for the event's person");
        return;
    }
    panel->setPosition(static_cast<float>(x), static_cast<float>(y));
    eventLayer_->addChild(panel, 0, -1);
}

void NewYear::ShowPicture(const char* fileName, int x, int y, int zOrder) {
    CreateSprite(eventLayer_, SpriteDef(fileName).At(x, y).ZOrder(zOrder));
}

engine::Label* NewYear::ShowMessage(const std::string& text, int y) {
    // The box has a fixed width and a height of 0, so long text wraps and the label grows as tall
    // as it needs.
    return CreateLabel(eventLayer_, LabelDef(text.c_str())
                                        .At(static_cast<int>(width_ / 2), y)
                                        .FontSize(kMessageFont)
                                        .Box(kMessageWidth, 0, engine::TextAlign::Center)
                                        .ZOrder(kMessageZ));
}

// Adds one answer to the event's menu and returns it so the caller can change it, as
// EventJobQuestion does. The result is null if neither the picture button nor the plain text one
// could be made.
engine::MenuItem* NewYear::AddAnswer(const char* captionKey, int y, Answer answer) {
    GameState* state = GameState::getInstance();
    const char* caption = state->GetSystemString(captionKey);
    const int x = static_cast<int>(width_ / 2);
    engine::MenuItem* item = CreateTextMenuItem(eventMenu_, MenuItemDef(state->GetResource("EVENT_BUTTON"))
                                                                .Selected(nullptr)
                                                                .Caption(caption)
                                                                .At(x, y)
                                                                .FontSize(kMessageFont)
                                                                .Color(engine::Color3B(0, 0, 0))
                                                                .OnTap(this, answer)
                                                                .ZOrder(kAnswerZ));
    if (item) return item;
    // Without the button picture the question must still be answerable.
    engine::MenuItemFont* text = engine::MenuItemFont::create(
        caption, [this, answer](engine::Ref* sender) { (this->*answer)(sender); }, kMessageFont);
    // The text button calls the same answer method on this screen as the picture button would, so
    // the choice works alike in both forms.
    if (!text) return nullptr;
    text->setPosition(static_cast<float>(x), static_cast<float>(y));
    eventMenu_->addChild(text, kAnswerZ, -1);
    return text;
}

void NewYear::HideContinue() {
    // Safe to call before the button exists; it is hidden and not removed. ShowTapHint also looks
    // at this visibility and gives no hint while a question is open.
    if (continueItem_) continueItem_->setVisible(false);
}

bool NewYear::SkipUnlessAtHome() {
    Human* human = Subject();
    // A missing person counts as not at home.
    if (human && human->IsTogether()) return false;
    DoEvent();
    return true;
}

// --- the year summary ----------------------------------------------------------

void NewYear::EventInfo() {
    GameState* state = GameState::getInstance();
    GameData* game = GameState::getGame();
    Human* head = game->GetMe();
    const int x = static_cast<int>(width_ / 2);
    const int pictureY = static_cast<int>(height_ / 2 + 100);

    ShowPicture(state->GetResource("CHANGE_EVENT"), x, pictureY, 0);
    ShowMessage(year::Text("CHANGE_INFO"), 360);

    // The year's income is booked before the change is worked out, so the figure shown contains
    // it.
    game->AddPlayerGold(game->GetTotalIncome());
    // The change includes what this year-end already paid or lost.
    const long long change = static_cast<long long>(game->GetPlayerGold()) - goldAtStart_;
    // Gold going from far below zero to far above it can differ by more than kGoldMax, so the
    // figure is held within that limit on both sides before it becomes an int. A start of -1000
    // and an end of 500 shows as +1500.
    const int shown = change > GameData::kGoldMax
                          ? GameData::kGoldMax
                          : (change < -GameData::kGoldMax ? -GameData::kGoldMax : static_cast<int>(change));
    ShowMessage(year::Format("%s: %s", year::Text("MONEY_CHANGE"),
                             GameState::MoneyUnit(shown, GameState::MONEY_SIGNED)),
                280);

    const int age = head ? head->GetAge() : 0;
    // One point for each full ten years past 50: none at 59, one at 60, two at 75.
    // YearlyHealthLoss uses the same formula and already includes it, so this value is only for
    // display; at 75, with no advantage or illness, the loss shown is 4 and the penalty in
    // brackets is 2.
    const int penalty = age > 50 ? (age - 50) / 10 : 0;
    const int loss = YearlyHealthLoss(head, age);
    ShowMessage(year::Format("%s: %d", year::Text("CHANGE_HEALTH"), loss), 240);
    ShowMessage(year::Format("(%s: %d)", year::Text("VERY_OLD_PENALTY"), penalty), 200);

    // The maximum is lowered first, so that the recovery on the next line works with the new one.
    game->AddPlayerHealthMax(-loss);
    game->RecoverPlayerHealth();
    game->RecoverPlayerAP();
    game->RestoreItem();
    game->RestoreEmployee();
    game->NoteYearEnd();

    ShowMessage(year::Format("%s: %d", year::Text("BORN_CHILD_NUMBER"), bornCount_), 160);
    // Has to follow the income and the health loss, because the warnings judge the gold and the
    // remaining life as they are after both.
    ShowWarnings(Warnings(game, goldAtStart_));
    // When the loss uses up the maximum, the head's death is queued. Warnings adds no line about
    // his life in that case.
    if (head && game->GetPlayerHealthMax() <= 0) AddEvent(EV_DIE, head, nullptr);
}
