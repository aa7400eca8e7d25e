#pragma once
// Visits a tree in the order it is drawn: children below zero, the node,
// then the other children. Used to rank touch handlers and back-key layers.
#include <functional>

namespace engine {

class Node;

void walkInDrawOrder(Node* root, const std::function<void(Node*)>& fn);

}  // namespace engine
