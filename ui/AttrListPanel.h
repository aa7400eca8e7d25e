#pragma once
// A project-member row: the person row plus the four attributes, the ones
// that count for the project in blue.
#include "ui/HumanListPanel.h"

class AttrListPanel : public HumanListPanel {
public:
    // Highlight bits.
    enum { HIGHLIGHT_POW = 0x1000, HIGHLIGHT_INT = 0x100, HIGHLIGHT_DEX = 0x10, HIGHLIGHT_CON = 0x1 };

    static AttrListPanel* create(Human* human, int highlightMask);

protected:
    AttrListPanel() = default;
    bool initWithAttr(Human* human, int highlightMask);
};
