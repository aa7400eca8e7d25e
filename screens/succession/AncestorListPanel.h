#pragma once
// One former head in the ancestor list: face, generation, name, age and job,
// gold, income and expenditure at the handover, his wives, sons and
// daughters, and a star per election he won.
#include "ui/BaseListPanel.h"

class Ancestor;

class AncestorListPanel : public BaseListPanel {
public:
    // Null for a null ancestor or when one of the text lines cannot be made.
    static AncestorListPanel* create(Ancestor* ancestor);
    void* GetData() override;

protected:
    AncestorListPanel() = default;
    bool initWithAncestor(Ancestor* ancestor);

private:
    Ancestor* ancestor_ = nullptr;  // not owned
};
