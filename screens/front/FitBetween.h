#pragma once
// Keeps a centred label inside [left, right]: shifted when it sticks out,
// shrunk when it is wider than the room. English captions run much wider
// than Korean or Japanese ones, and the layouts are made for those.
namespace engine {
class Label;
}

void FitBetween(engine::Label* label, int left, int right);

// Where a caption beside a name field may end: short of the field's frame.
constexpr int kNameCaptionRight = 134;
