#pragma once
// Where every card of the family tree goes, worked out without building a
// node: the line of heads from the founder down, one row each, then the
// living head with his wives beside him and his children in a row below.
// Only the cards a view asks for are ever built (Visible), so a line of ten
// thousand heads costs a few arithmetic steps per frame.
#include <vector>

#include "engine/base/Types.h"

class Ancestor;
class GameData;
class Human;

namespace tree {

struct Card {
    enum Kind { ANCESTOR, HEAD, WIFE, CHILD };
    Kind kind = ANCESTOR;
    Ancestor* ancestor = nullptr;  // ANCESTOR
    Human* person = nullptr;       // the others
    engine::Vec2 center;           // in the tree's own space, origin bottom left
    int parent = -1;               // the card the line above it leads to
};

class Layout {
public:
    static constexpr float kCardWidth = 300;
    static constexpr float kCardHeight = 112;
    static constexpr float kRowStep = 156;
    static constexpr float kColumnStep = 320;
    static constexpr float kMargin = 30;

    // The game's lists are read now; the layout keeps plain pointers to them.
    // With `mostHeads`, a longer line keeps the founder and the newest heads.
    static Layout Of(GameData& game, float minWidth, std::size_t mostHeads = static_cast<std::size_t>(-1));
    // Former heads left out between the founder and the next card.
    std::size_t Skipped() const { return skipped_; }

    const std::vector<Card>& Cards() const { return cards_; }
    engine::Size Size() const { return size_; }
    int AncestorCount() const { return ancestors_; }
    // The living head's card, the place a first look starts from.
    int HeadIndex() const { return ancestors_; }
    // Indices of the cards that meet `area`, ancestors found by arithmetic.
    void Visible(const engine::Rect& area, std::vector<int>& out) const;
    // The card under a point, or -1.
    int CardAt(engine::Vec2 point) const;
    static engine::Rect Box(const Card& card);

private:
    std::vector<Card> cards_;
    engine::Size size_;
    int ancestors_ = 0;
    std::size_t skipped_ = 0;
    float firstRowY_ = 0;  // the founder's centre
};

}  // namespace tree
