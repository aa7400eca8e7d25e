#pragma once
// Hiring staff: this year's kinds of staff (maid, tutor, lawyer), one of each
// hired with a tap while the player can afford it. The new member joins the
// family and a pop-up shows her; until it is touched away nothing else can be
// tapped.
#include <string>

#include "ui/Base.h"
#include "ui/Command.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

class Employee;
class EmployeeListLayer;
class Human;

class Hire : public Base, public Receiver {
public:
    // Above the list and the bars.
    static constexpr int kPopupZOrder = 100;
    static constexpr int kHiredNoticeY = 50;

    static engine::Scene* scene();
    static Hire* create();

    // Hires one person of the kind: her price, her place in the family and
    // the pop-up; the kind leaves this year's offer.
    void SelectItem(void* object) override;
    // Any "Relationship" notice: the pop-up was touched, close it.
    void doPopupNotification(const std::string& object);

    // The person type a kind of staff hires; TYPE_HEAD for an unknown kind.
    static int HiredType(const Employee* kind);

    EmployeeListLayer* GetStaffList() const { return list_; }
    engine::Node* GetPopup() const { return popup_; }

protected:
    Hire() = default;
    ~Hire() override;
    bool setUp();

private:
    // Shows the new member; false when the pop-up cannot be made.
    bool ShowPopup(Human* person);
    void ShowOffer();

    EmployeeListLayer* list_ = nullptr;  // child
    engine::Node* popup_ = nullptr;      // child while it is shown
};
