#pragma once
// A text that keeps its size and breaks into lines when it is wider than its
// room: names and chronicle lines may be long in any language, and a text
// shrunk to fit one line soon reads badly.
#include <string>

#include "engine/base/Types.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace tree {

// The height the text takes at `fontSize` in a room `width` wide.
float WrappedHeight(const std::string& text, int width, int fontSize);
// A label whose top left corner is at (x, top), broken into lines when needed.
engine::Label* AddWrapped(engine::Node* parent, const std::string& text, int x, int top, int width, int fontSize,
                          engine::Color3B color);

}  // namespace tree
