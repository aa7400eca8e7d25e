#pragma once
// The person card: face, name, age, job, attributes, income and expenditure,
// hobby, advantage and habit, then a block that depends on who the person is
// (the head's household, a partner's difficulty and hopes, a child's dream).
#include "engine/scene/Sprite.h"

class Human;

class HumanPanel : public engine::Sprite {
public:
    static constexpr int kNameWidth = 190;
    static constexpr int kTraitWidth = 130;
    // The hoped-for income ends at x = 210 and must not leave the card.
    static constexpr int kHopeWidth = 190;
    // Below this age the hobby is not known yet; below the next, the dream.
    static constexpr int kHobbyAge = 5;
    static constexpr int kDreamAge = 11;

    // Null for a null person or when a label cannot be made.
    static HumanPanel* create(Human* human);
    Human* GetHuman() const { return human_; }

protected:
    HumanPanel() = default;
    bool initWithHuman(Human* human);

private:
    bool AddLabel(const char* text, int x, int y, int fontSize, int r, int g, int b, int fitWidth = 0);
    bool AddTypeBlock(int h);

    Human* human_ = nullptr;  // not owned
};
