/*
 * Builds one row of the hiring list: the shared shop panel with picture, name, price and
 * description, plus a line with the pay. A null kind or a part that cannot be made fails the whole
 * row.
 */
#include "screens/economy/EmployeeListPanel.h"

#include <cstdio>

#include "app/GameState.h"
#include "engine/scene/Label.h"
#include "model/Employee.h"
#include "screens/economy/ShopPanel.h"
#include "ui/CreateScreen.h"
#include "ui/NodeHelpers.h"

namespace {

constexpr int kGap = 10;

}  // namespace

EmployeeListPanel* EmployeeListPanel::create(Employee* kind) {
    return CreateScreen(new EmployeeListPanel(), &EmployeeListPanel::setUp, kind);
}

bool EmployeeListPanel::setUp(Employee* kind) {
    if (!kind) return false;
    kind_ = kind;
    char title[512];
    std::snprintf(title, sizeof title, "%s %s", kind->GetName().c_str(),
                  GameState::MoneyUnit(kind->GetCost(), GameState::MONEY_MINUS_ONLY));
    // The title's limit stops kGap short of kPayX, where the pay line begins.
    if (!shoppanel::Build(this, kind->GetImageFilename(), title, kPayX - kGap, kind->GetInfo())) return false;
    char pay[512];
    std::snprintf(pay, sizeof pay, "%s: %s", GameState::getInstance()->GetSystemString("PAYMENT"),
                  GameState::MoneyUnit(kind->GetPay(), GameState::MONEY_MINUS_ONLY));
    engine::Label* label =
        CreateLabel(this, LabelDef(pay).At(kPayX, kTopFoot).FontSize(26).Color(engine::Color3B(0, 0, 0)));
    if (!label) return false;
    // Anchored at its lower left corner, so the text grows rightwards from kPayX and has the space
    // up to kTextRight.
    label->setAnchorPoint(engine::Vec2(0, 0));
    FitLabel(label, shoppanel::kTextRight - kPayX);
    return true;
}
