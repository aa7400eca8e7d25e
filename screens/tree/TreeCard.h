#pragma once
// One card of the family tree, built when it scrolls into view: a coloured
// box with the person's face, name and a line about them, and the line that
// joins it to the card above.
#include <string>

#include "screens/tree/TreeLayout.h"

namespace engine {
class Node;
}  // namespace engine

namespace tree {

// The second line of a card, in the player's language.
std::string CardLine(const Card& card);
// A node centred on the card's place in the tree's space; null when a part fails.
engine::Node* BuildCard(const Layout& layout, int index);

}  // namespace tree
