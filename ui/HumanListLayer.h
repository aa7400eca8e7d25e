#pragma once
// A scrolling one-column list of persons, 70 high per row in a 760-high
// window; the list type picks the row kind.
#include <vector>

#include "ui/BaseListLayer.h"
#include "ui/Command.h"

class Human;

class HumanListLayer : public BaseListLayer, public Invoker {
public:
    enum TYPE : int {
        LIST_HUMAN = 0,
        LIST_WIFE = 1,
        LIST_ATTR_POW = 2,
        LIST_ATTR_INT = 3,
        LIST_ATTR_DEX = 4,
        LIST_ATTR_CON = 5,
        LIST_ATTR = 6,
        LIST_CHARACTER = 7,
    };
    static constexpr int kRowHeight = 70;
    static constexpr int kViewHeight = 760;

    // Rows are made in the given order; a type outside the table gives plain rows.
    static HumanListLayer* create(std::vector<Human*> humans, TYPE type);

    void Select(BaseListPanel* panel) override;
    BaseListPanel* CreateListPanel(void* object) override;
    // The persons of the ticked rows, in row order.
    std::vector<Human*> GetCheckedList();
    TYPE GetListType() const { return type_; }

protected:
    HumanListLayer() = default;
    bool initWithHumans(std::vector<Human*> humans, TYPE type);

private:
    TYPE type_ = LIST_HUMAN;
};
