#pragma once
// The row content the shop lists share, on the "LIST_PANEL" background: the
// record's picture on the left, a title line and an information line.
#include <string>

class BaseListPanel;

namespace shoppanel {

constexpr int kTextX = 90;
constexpr int kTextRight = 630;

// Sets up the background and adds the picture, the title (shrunk to end at
// `titleRight`) and the information line. False when the background or a
// label cannot be made.
bool Build(BaseListPanel* panel, const std::string& image, const std::string& title, int titleRight,
           const std::string& info);

}  // namespace shoppanel
