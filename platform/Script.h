#pragma once
// The launcher's script language: one command per line, driving the game like
// a player (taps, drags, keys, text) with screenshots, in design coordinates
// (640 x 960, origin bottom left). See docs/launcher.md for the language.
#include <string>
#include <vector>

namespace platform {

struct ScriptCommand {
    enum class Kind {
        Tap,        // x y
        Drag,       // x y x2 y2 seconds
        TouchDown,  // id x y
        TouchMove,  // id x y
        TouchUp,    // id x y
        KeyBack,
        KeyBackspace,
        KeyEnter,
        AppBackground,  // the app leaves the screen, as a phone's app does
        AppForeground,  // and comes back
        Type,    // text
        Wait,    // seconds
        Frames,  // count
        Shot,    // text = file
        Log,     // text
        Quit,
    };
    Kind kind = Kind::Quit;
    int line = 0;  // 1-based line in the script file
    int id = 0;    // finger id, or the frame count for Frames
    float x = 0, y = 0, x2 = 0, y2 = 0;
    float seconds = 0;
    std::string text;
};

struct Script {
    std::string fileName;
    std::vector<ScriptCommand> commands;
    // "<file>:<line>: <reason>", one per bad line; a script with errors must not run.
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// Longest wait or drag one command may ask for, and the most frames; larger
// values are almost certainly typos that would hang a scripted run.
constexpr float kMaxScriptSeconds = 3600;
constexpr int kMaxScriptFrames = 216000;

Script parseScript(const std::string& source, const std::string& fileName);
// Reads and parses a file; an unreadable file gives one error "<file>: cannot read script".
Script loadScript(const std::string& path);

}  // namespace platform
