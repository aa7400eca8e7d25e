#pragma once
// What the platform feeds into the engine, in design coordinates. Touches
// reach the running scene's touch handlers; keys reach its back-key
// handlers and the attached text field.
#include <string>

#include "engine/base/Types.h"

namespace engine::input {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

void touch(int id, TouchPhase phase, Vec2 designPoint);
void backKey();
void textInput(const std::string& utf8);  // committed text (IME or keyboard)
void deleteBackward();
void enterKey();

}  // namespace engine::input
