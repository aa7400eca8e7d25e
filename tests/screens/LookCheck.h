#pragma once
// What every look test asks of a screen: each visible text stays on screen,
// clear of the other texts and of the buttons it does not belong to, and no
// caption is wider than its button.
namespace engine {
class Node;
}

namespace looktest {

// Checks the visible texts and buttons below `root` (a scene, or a layer
// over one) with gtest expectations.
void ExpectTextsClear(engine::Node* root);

}  // namespace looktest
