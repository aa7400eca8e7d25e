#pragma once
// What every look test asks of a screen, from its nodes and the measured size
// of each text: a visible text is drawn whole (not cut by a box too short for
// it), inside the screen and inside the panel or button it sits on, clear of
// the other texts and of the images drawn over it, and at a readable size.
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace looktest {

// Below this size in the design space (after any shrinking to fit) a text
// cannot be read on a phone.
constexpr float kReadableTextSize = 18;

// One fault, in words: the text, what is wrong and by how many pixels.
std::vector<std::string> LayoutFaults(engine::Node* root);

// Checks the visible texts below `root` (a scene, or a layer over one) with
// gtest expectations, one per fault.
void ExpectTextsClear(engine::Node* root);

}  // namespace looktest
