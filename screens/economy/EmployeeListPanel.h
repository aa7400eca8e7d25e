#pragma once
// One hiring row: the kind's picture, its name with the hiring price, the
// yearly pay, and what the kind does for the family.
#include "ui/BaseListPanel.h"

class Employee;

class EmployeeListPanel : public BaseListPanel {
public:
    static constexpr int kPayX = 450;

    // Null for a null kind or when the background or a label cannot be made.
    static EmployeeListPanel* create(Employee* kind);
    bool setUp(Employee* kind);
    void* GetData() override { return kind_; }

protected:
    EmployeeListPanel() = default;

private:
    Employee* kind_ = nullptr;  // not owned: a catalogue record
};
