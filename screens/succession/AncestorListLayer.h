#pragma once
// The former heads, one 100-high row each in a 760-high window, first head
// first. Rows are for looking at: a tap reports the ancestor and changes nothing.
#include <vector>

#include "ui/BaseListLayer.h"
#include "ui/Command.h"

class Ancestor;

class AncestorListLayer : public BaseListLayer, public Invoker {
public:
    static constexpr int kRowHeight = 100;
    static constexpr int kViewHeight = 760;

    static AncestorListLayer* create(std::vector<Ancestor*> ancestors);

    BaseListPanel* CreateListPanel(void* object) override;
    void Select(BaseListPanel* panel) override;

protected:
    AncestorListLayer() = default;
    bool initWithAncestors(std::vector<Ancestor*> ancestors);
};
