#pragma once
// Plays script commands on a runner, between frames. Every command that
// delivers input lets one frame pass afterwards so the game can react:
//   tap        down, 1 frame, up, 1 frame
//   drag       down, 1 frame, then one move and 1 frame per 1/60 s (at least
//              one), the last move at the end point, then up, 1 frame
//   touch-*, key, type, app: the event, 1 frame
//   wait S     round(S * 60) frames;  frames N: N frames
//   shot, log  no frame
// The test fixture uses the same gestures, so tests and scripts agree.
#include <string>

#include "platform/Script.h"

namespace platform {

class Runner;

class ScriptPlayer {
public:
    explicit ScriptPlayer(Runner& runner) : runner_(runner) {}

    // Runs the commands until quit, the end of the script, or the runner being
    // asked to quit (the window closed). False when a command failed (a
    // screenshot could not be written); the reason is logged as "<file>:<line>: ...".
    bool play(const Script& script);
    bool execute(const ScriptCommand& command, std::string& error);

    void tap(float x, float y);
    void drag(float x1, float y1, float x2, float y2, float seconds);
    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void backKey();
    void typeText(const std::string& utf8);
    void backspace();
    void enter();
    // SDL's own events of a phone app leaving the screen and coming back.
    void appEvent(bool background);
    void waitSeconds(float seconds);

    static int framesFor(float seconds);

private:
    Runner& runner_;
};

}  // namespace platform
