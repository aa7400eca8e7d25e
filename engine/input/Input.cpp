/*
 * Forwards platform input: touches and the back key go through the Director, while text edits go
 * to the attached TextField and are dropped when none is attached.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"
#include "engine/widgets/TextField.h"

namespace engine::input {

void touch(int id, TouchPhase phase, Vec2 designPoint) {
    Director::instance().touchDispatcher().handle(id, phase, designPoint);
}

void backKey() {
    Director::instance().dispatchBackKey();
}

void textInput(const std::string& utf8) {
    if (TextField* field = TextField::attached()) field->insertText(utf8);
}

void deleteBackward() {
    if (TextField* field = TextField::attached()) field->deleteBackward();
}

// A newline takes the same insertText path as typed text.
void enterKey() {
    if (TextField* field = TextField::attached()) field->insertText("\n");
}

}  // namespace engine::input
