#pragma once
// The hiring list: the kinds of staff still for hire this year, the ones the
// player cannot afford dimmed.
#include <vector>

#include "screens/economy/ShopListLayer.h"

class Employee;

class EmployeeListLayer : public ShopListLayer<Employee> {
public:
    // Null when the list cannot be set up.
    static EmployeeListLayer* create(std::vector<Employee*> kinds);
    // A kind that costs more than the gold is dimmed and ignores taps.
    BaseListPanel* CreateListPanel(void* object) override;

private:
    friend class ShopListLayer<Employee>;
    EmployeeListLayer() = default;
};
