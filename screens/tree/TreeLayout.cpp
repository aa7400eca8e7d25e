/*
 * Turns the family into a flat list of card centres, then answers which cards meet an area or lie
 * under a point. Of reads the game's lists once and appends ancestors, head, wives and children in
 * that order, so a former head's index is also his row and the living head sits at index
 * ancestors_. Visible relies on that order to compute the range of ancestor rows instead of
 * walking them, and CardAt narrows its search through Visible. Reordering the cards would break
 * both.
 */
#include "screens/tree/TreeLayout.h"

#include <algorithm>
#include <cmath>

#include "model/Ancestor.h"
#include "model/GameData.h"
#include "model/Human.h"

namespace tree {

namespace {

// The smallest rectangle around both; Rect takes a corner and a size, so the far edges are turned
// back into lengths.
engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::min(a.minX(), b.minX());
    const float y = std::min(a.minY(), b.minY());
    return engine::Rect(x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y);
}

}  // namespace

Layout Layout::Of(GameData& game, float minWidth, std::size_t mostHeads) {
    Layout layout;
    std::vector<Ancestor*> ancestors = game.GetAncestor();
    // Keeping the founder and the newest head takes two places, so a limit of 0 or 1 trims
    // nothing. With 50 former heads and a limit of 40, indices 1 to 10 go and 0 and 11 to 49 stay.
    // The list is a local copy, so the game's own line is untouched.
    if (mostHeads >= 2 && ancestors.size() > mostHeads) {
        layout.skipped_ = ancestors.size() - mostHeads;
        ancestors.erase(ancestors.begin() + 1, ancestors.begin() + 1 + static_cast<std::ptrdiff_t>(layout.skipped_));
    }
    std::vector<Human*> wives, children;
    for (Human* member : game.GetFamily()) {
        if (!member) continue;
        if (member->GetType() == Human::TYPE_WIFE) wives.push_back(member);
        if (member->IsChild()) children.push_back(member);
    }
    layout.ancestors_ = static_cast<int>(ancestors.size());

    // The line runs down one column; the wives to its right, the children
    // centred below the head. The column sits far enough in for both.
    const float childrenWidth = children.empty() ? 0 : (children.size() - 1) * kColumnStep;
    const float half = kCardWidth / 2 + kMargin;
    // Half the children's row plus half a card and the margin must fit left of the column. With
    // minWidth 640 and three children, childrenWidth is 640 and the column is at 320 + 180 = 500;
    // the first child is centred at 180, so his card starts at 30, the margin.
    const float column = std::max({minWidth / 2, childrenWidth / 2 + half});
    const float right = std::max(column + wives.size() * kColumnStep + half, column + childrenWidth / 2 + half);
    layout.size_.width = std::max(minWidth, right);
    const int rows = layout.ancestors_ + 1 + (children.empty() ? 0 : 1);
    layout.size_.height = rows * kRowStep + 2 * kMargin;
    // Rows count downwards while y grows upwards. Two ancestors, the head and a row of children
    // make 4 rows, a height of 684 and a first centre at 576; the children then sit at 576 - 3 *
    // 156 = 108.
    layout.firstRowY_ = layout.size_.height - kMargin - kRowStep / 2;

    auto rowY = [&](int row) { return layout.firstRowY_ - row * kRowStep; };
    layout.cards_.reserve(layout.ancestors_ + 1 + wives.size() + children.size());
    for (int i = 0; i < layout.ancestors_; ++i) {
        Card card;
        card.kind = Card::ANCESTOR;
        card.ancestor = ancestors[i];
        card.center = engine::Vec2(column, rowY(i));
        // The founder gets -1, no line up. In a trimmed line the second card still leads to the
        // founder, across the heads left out.
        card.parent = i - 1;
        layout.cards_.push_back(card);
    }
    const int headRow = layout.ancestors_;
    Card head;
    head.kind = Card::HEAD;
    head.person = game.GetMe();
    head.center = engine::Vec2(column, rowY(headRow));
    // With no former heads this is -1 as well, and the head starts the tree.
    head.parent = layout.ancestors_ - 1;
    layout.cards_.push_back(head);
    const int headIndex = layout.ancestors_;
    for (std::size_t i = 0; i < wives.size(); ++i) {
        Card wife;
        wife.kind = Card::WIFE;
        wife.person = wives[i];
        wife.center = engine::Vec2(column + (i + 1) * kColumnStep, rowY(headRow));
        wife.parent = headIndex;
        layout.cards_.push_back(wife);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        Card child;
        child.kind = Card::CHILD;
        child.person = children[i];
        child.center = engine::Vec2(column - childrenWidth / 2 + i * kColumnStep, rowY(headRow + 1));
        child.parent = headIndex;
        layout.cards_.push_back(child);
    }
    return layout;
}

engine::Rect Layout::Box(const Card& card) {
    return engine::Rect(card.center.x - kCardWidth / 2, card.center.y - kCardHeight / 2, kCardWidth,
                        kCardHeight);
}

void Layout::Visible(const engine::Rect& area, std::vector<int>& out) const {
    out.clear();
    // Ancestor i's row spans firstRowY_ - i * step +- step / 2 (its line up included).
    if (ancestors_ > 0) {
        const float fromTop = firstRowY_ + kRowStep / 2 - area.maxY();
        const float toBottom = firstRowY_ + kRowStep / 2 - area.minY();
        // With firstRowY_ at 576, an area from y 300 to 500 gives 154 / 156 and 354 / 156, so rows
        // 0 to 2 before clamping. Floor matters above the tree: a small negative toBottom becomes
        // -1 and the loop does not run, where a plain cast would give row 0.
        const int first = std::max(0, static_cast<int>(std::floor(fromTop / kRowStep)));
        const int last = std::min(ancestors_ - 1, static_cast<int>(std::floor(toBottom / kRowStep)));
        for (int i = first; i <= last; ++i)
            if (Box(cards_[i]).intersects(area)) out.push_back(i);
    }
    for (std::size_t i = ancestors_; i < cards_.size(); ++i) {
        // A card's line to its parent counts as part of it.
        engine::Rect box = Box(cards_[i]);
        if (cards_[i].parent >= 0) box = Union(box, Box(cards_[cards_[i].parent]));
        if (box.intersects(area)) out.push_back(static_cast<int>(i));
    }
}

int Layout::CardAt(engine::Vec2 point) const {
    std::vector<int> near;
    // Visible also reports a card when only the stretch towards its parent meets the area, so the
    // box itself is tested again below.
    Visible(engine::Rect(point.x, point.y, 1, 1), near);
    for (int i : near)
        if (Box(cards_[i]).containsPoint(point)) return i;
    return -1;
}

}  // namespace tree
