#pragma once
// The title's picture, darkened so that text reads over it: the page behind
// the recap and the hall, which belong to the front of the game.

namespace engine {
class Node;
}  // namespace engine

namespace tree {

void AddBackdrop(engine::Node* screen);

}  // namespace tree
