/*
 * Drives the runner from parsed script commands, counting time in fixed frames rather than by the
 * clock. play() walks the commands in order and hands each to execute(), which picks the gesture
 * method for its kind; a gesture passes its input on first and steps the runner second. No record
 * is kept of which fingers are down, so a script has to pair each touchDown with its own touchUp.
 */
#include "platform/ScriptPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "platform/Runner.h"

namespace platform {

using engine::input::TouchPhase;

// Rounds to the nearest frame, so float error just under a whole count loses nothing. At 60 frames
// a second 0.5 s gives 30, while 0.005 s (0.3 of a frame) gives 0.
int ScriptPlayer::framesFor(float seconds) {
    return static_cast<int>(std::lround(seconds / Runner::kFixedStep));
}

// Uses finger 0, as drag() does, so a finger held down meanwhile needs another id. The frame
// between the two events lets the game see the pressed state.
void ScriptPlayer::tap(float x, float y) {
    engine::input::touch(0, TouchPhase::Began, engine::Vec2(x, y));
    runner_.stepFrames(1);
    engine::input::touch(0, TouchPhase::Ended, engine::Vec2(x, y));
    runner_.stepFrames(1);
}

void ScriptPlayer::drag(float x1, float y1, float x2, float y2, float seconds) {
    engine::input::touch(0, TouchPhase::Began, engine::Vec2(x1, y1));
    runner_.stepFrames(1);
    // At least one step: a drag of 0 seconds still moves to its end point, and the division below
    // never has a zero divisor.
    int steps = std::max(1, framesFor(seconds));
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 makes t exactly 1 on the last step. From x 100 to 400 in 0.05 s there
        // are 3 steps: 200, 300, 400.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::input::touch(0, TouchPhase::Moved, engine::Vec2(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t));
        runner_.stepFrames(1);
    }
    engine::input::touch(0, TouchPhase::Ended, engine::Vec2(x2, y2));
    runner_.stepFrames(1);
}

void ScriptPlayer::touchDown(int id, float x, float y) {
    engine::input::touch(id, TouchPhase::Began, engine::Vec2(x, y));
    runner_.stepFrames(1);
}

void ScriptPlayer::touchMove(int id, float x, float y) {
    engine::input::touch(id, TouchPhase::Moved, engine::Vec2(x, y));
    runner_.stepFrames(1);
}

void ScriptPlayer::touchUp(int id, float x, float y) {
    engine::input::touch(id, TouchPhase::Ended, engine::Vec2(x, y));
    runner_.stepFrames(1);
}

void ScriptPlayer::backKey() {
    engine::input::backKey();
    runner_.stepFrames(1);
}

void ScriptPlayer::typeText(const std::string& utf8) {
    engine::input::textInput(utf8);
    runner_.stepFrames(1);
}

void ScriptPlayer::backspace() {
    engine::input::deleteBackward();
    runner_.stepFrames(1);
}

void ScriptPlayer::enter() {
    engine::input::enterKey();
    runner_.stepFrames(1);
}

void ScriptPlayer::appEvent(bool background) {
    // The pair a phone sends, so the runner sees exactly what SDL delivers there.
    const Uint32 types[2] = {background ? Uint32(SDL_APP_WILLENTERBACKGROUND) : Uint32(SDL_APP_WILLENTERFOREGROUND),
                             background ? Uint32(SDL_APP_DIDENTERBACKGROUND) : Uint32(SDL_APP_DIDENTERFOREGROUND)};
    // Both events are queued, "will" before "did", ahead of the frame that follows.
    for (Uint32 type : types) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }
    runner_.stepFrames(1);
}

void ScriptPlayer::waitSeconds(float seconds) {
    runner_.stepFrames(framesFor(seconds));
}

// Screenshots are the one kind that can fail; the others return true and leave error untouched.
bool ScriptPlayer::execute(const ScriptCommand& c, std::string& error) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Tap:
            tap(c.x, c.y);
            break;
        case Kind::Drag:
            drag(c.x, c.y, c.x2, c.y2, c.seconds);
            break;
        case Kind::TouchDown:
            touchDown(c.id, c.x, c.y);
            break;
        case Kind::TouchMove:
            touchMove(c.id, c.x, c.y);
            break;
        case Kind::TouchUp:
            touchUp(c.id, c.x, c.y);
            break;
        case Kind::KeyBack:
            backKey();
            break;
        case Kind::KeyBackspace:
            backspace();
            break;
        case Kind::KeyEnter:
            enter();
            break;
        case Kind::AppBackground:
        case Kind::AppForeground:
            appEvent(c.kind == Kind::AppBackground);
            break;
        case Kind::Type:
            typeText(c.text);
            break;
        case Kind::Wait:
            waitSeconds(c.seconds);
            break;
        case Kind::Frames:
            // The frame count travels in id and is used as it is, without framesFor().
            runner_.stepFrames(c.id);
            break;
        case Kind::Shot:
            return runner_.screenshot(c.text, error);
        case Kind::Log:
            engine::logLine(c.text);
            break;
        case Kind::Quit:
            runner_.requestQuit();
            break;
    }
    return true;
}

// Does not look at script.ok(), so the caller must turn away a script with errors.
bool ScriptPlayer::play(const Script& script) {
    for (const ScriptCommand& command : script.commands) {
        // Checked before each command, so whatever follows a quit is skipped and the run still
        // counts as a success.
        if (runner_.quitRequested()) break;
        std::string error;
        if (!execute(command, error)) {
            engine::log("%s:%d: %s", script.fileName.c_str(), command.line, error.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace platform
