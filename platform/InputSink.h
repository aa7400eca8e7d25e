#pragma once
// Where the platform delivers player input, in design coordinates. The
// engine sink forwards to engine::input; tests substitute a recorder.
#include <string>

#include "engine/base/Types.h"
#include "engine/input/Input.h"

namespace platform {

class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void touch(int id, engine::input::TouchPhase phase, engine::Vec2 designPoint) = 0;
    virtual void backKey() = 0;
    virtual void textInput(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void enterKey() = 0;
};

class EngineInputSink : public InputSink {
public:
    void touch(int id, engine::input::TouchPhase phase, engine::Vec2 designPoint) override {
        engine::input::touch(id, phase, designPoint);
    }
    void backKey() override { engine::input::backKey(); }
    void textInput(const std::string& utf8) override { engine::input::textInput(utf8); }
    void deleteBackward() override { engine::input::deleteBackward(); }
    void enterKey() override { engine::input::enterKey(); }
};

}  // namespace platform
