#pragma once
// One row of a person list: face, name line, income and expenditure, and for
// partners and staff the pregnancy or difficulty mark.
#include "ui/BaseListPanel.h"

class Human;

class HumanListPanel : public BaseListPanel {
public:
    // Null for a null person or when a label cannot be made.
    static HumanListPanel* create(Human* human);
    void* GetData() override { return human_; }
    Human* GetHuman() const { return human_; }

protected:
    HumanListPanel() = default;
    // Builds the row's common content; the row kinds add theirs after it.
    bool initWithHuman(Human* human);

    // For the row kinds: creates a label and reports whether it was made.
    bool AddLabel(const char* text, int x, int y, int fontSize, int r, int g, int b, float anchorX,
                  float anchorY);

private:
    Human* human_ = nullptr;  // not owned
};
