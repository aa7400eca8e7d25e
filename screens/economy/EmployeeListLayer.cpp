/*
 * Turns each kind of staff into a hiring row and settles, while building it, whether the gold
 * covers its price.
 */
#include "screens/economy/EmployeeListLayer.h"

#include "model/Employee.h"
#include "screens/economy/EmployeeListPanel.h"
#include "screens/economy/ShopRules.h"

EmployeeListLayer* EmployeeListLayer::create(std::vector<Employee*> kinds) {
    return Make<EmployeeListLayer>(std::move(kinds));
}

BaseListPanel* EmployeeListLayer::CreateListPanel(void* object) {
    auto* kind = static_cast<Employee*>(object);
    EmployeeListPanel* panel = EmployeeListPanel::create(kind);
    // The panel is tested first because create gives null for a null kind, which must not be asked
    // its cost. Rows must be rebuilt to follow a change in gold.
    if (panel && !CanPay(kind->GetCost())) panel->Enable(false);
    return panel;
}
