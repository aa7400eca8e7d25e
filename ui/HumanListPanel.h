#pragma once
// One row of a person list: face, name line, income and expenditure, and for
// partners and staff the pregnancy or difficulty mark.
#include "ui/BaseListPanel.h"

namespace engine {
class Label;
}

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

    // For the row kinds: a label of the row (z-order 20), or null when it could not be made.
    engine::Label* AddLabel(const char* text, int x, int y, int fontSize, int r, int g, int b, float anchorX,
                            float anchorY);
    // Space kept between texts that share a line.
    static constexpr int kGap = 10;
    // Where the expenditure (right-aligned on the lower line) begins.
    int SpendingLeft() const;

private:
    Human* human_ = nullptr;             // not owned
    engine::Label* spending_ = nullptr;  // child
};
