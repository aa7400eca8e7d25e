/*
 * Builds one row from an Ancestor by placing sprites and labels at fixed spots on a background.
 * initWithAncestor does this once, with AddLine and AddCount as helpers, and nothing here
 * refreshes it later, so a changed ancestor needs a new panel. The row keeps the bare pointer and
 * hands it out through GetData, so the ancestor must outlive it.
 */
#include "screens/succession/AncestorListPanel.h"

#include <climits>
#include <cstdio>
#include <string>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/Ancestor.h"
#include "model/Job.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"

namespace {

const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kBlue(0, 0, 255);
const engine::Color3B kRed(255, 0, 0);
// Room kept between the title line and the income.
constexpr int kGap = 10;

// Expenditure is shown as a negative amount; INT_MIN has no positive twin.
int Negated(int value) {
    return value == INT_MIN ? INT_MAX : -value;
}

// The anchor says which point of the text lies on x and y: (0, 0) is its lower left corner and (1,
// 0) its lower right, so amounts anchored at 1 grow to the left and line up on the right.
engine::Label* AddLine(engine::Node* panel, const std::string& text, int x, int y, int fontSize,
                       engine::Color3B color, float anchorX, float anchorY) {
    engine::Label* label =
        CreateLabel(panel, LabelDef(text.c_str()).At(x, y).FontSize(fontSize).Color(color));
    if (label) label->setAnchorPoint(engine::Vec2(anchorX, anchorY));
    return label;
}

// A head icon and its count along the bottom of the panel.
void AddCount(engine::Node* panel, const char* imageKey, float scale, int x, int count) {
    if (engine::Sprite* icon =
            CreateSprite(panel, SpriteDef(GameState::getInstance()->GetResource(imageKey)).At(x, 18)))
        icon->setScale(scale);
    // The longest int, -2147483648, takes 11 characters and the terminator one more, so 16 is
    // enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    AddLine(panel, text, x + 20, 18, 20, kBlack, 0, 0.5f);
}

}  // namespace

AncestorListPanel* AncestorListPanel::create(Ancestor* ancestor) {
    return CreateScreen(new AncestorListPanel(), &AncestorListPanel::initWithAncestor, ancestor);
}

void* AncestorListPanel::GetData() {
    return ancestor_;
}

bool AncestorListPanel::initWithAncestor(Ancestor* ancestor) {
    if (!ancestor) return false;
    ancestor_ = ancestor;
    GameState* state = GameState::getInstance();
    if (!BaseListPanel::init(state->GetResource("ANCESTOR_LIST"))) return false;

    CreateSprite(this, SpriteDef(ancestor->GetFaceFilename().c_str()).At(44, 50));
    const char* mark = state->GetResource("CLEAR_MARK");
    // Each further mark lies 12 to the left: three of them stand at 70, 58 and 46.
    for (int i = 0; i < ancestor->GetClear(); ++i) CreateSprite(this, SpriteDef(mark).At(70 - 12 * i, 66));

    const Job* job = ancestor->GetJob();
    char title[512];
    // Generations are counted from zero, so the first head is shown as 1. A head without a job
    // gets an empty text in its place.
    std::snprintf(title, sizeof title, "%d%s %s(%d) %s", ancestor->GetGeneration() + 1,
                  state->GetSystemString("GENERATION"), ancestor->GetName().c_str(), ancestor->GetAge(),
                  job ? job->GetName().c_str() : "");
    engine::Label* titleLine = AddLine(this, title, 90, 62, 26, kBlack, 0, 0);
    engine::Label* gold =
        AddLine(this, GameState::MoneyUnit(ancestor->GetGold(), GameState::MONEY_MINUS_ONLY), 90, 32, 26,
                kBlack, 0, 0);
    engine::Label* income = AddLine(
        this, GameState::MoneyUnit(ancestor->GetIncome(), GameState::MONEY_SIGNED), 620, 62, 26, kBlue, 1, 0);
    engine::Label* spending =
        AddLine(this, GameState::MoneyUnit(Negated(ancestor->GetExpenditure()), GameState::MONEY_SIGNED), 620,
                30, 26, kRed, 1, 0);
    // All four must exist, as the income is measured next: when it is 120 wide it begins at 500,
    // which leaves the title 500 - 10 - 90 = 400.
    if (!titleLine || !gold || !income || !spending) return false;
    // A long name and job title would run into the income on the right.
    FitLabel(titleLine, static_cast<int>(620 - income->getContentSize().width) - kGap - 90);

    AddCount(this, "WIFE_HEAD", 0.4f, 110, ancestor->GetWife());
    AddCount(this, "SON_HEAD", 0.5f, 180, ancestor->GetSon());
    AddCount(this, "DAUGHTER_HEAD", 0.5f, 250, ancestor->GetDaughter());
    return true;
}
