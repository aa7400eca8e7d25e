/*
 * Turns script text into a list of commands plus a list of errors that name the file and line.
 * parseScript drops blank lines and comments and gives the rest to a single LineParser, which
 * finds the command in kSignatures, checks its arguments and fills in a ScriptCommand. The parser
 * remembers held fingers from line to line, so one instance must see the whole script in order. A
 * bad line does not end the parse, so one pass reports the errors of every line. loadScript puts
 * file reading in front and reports failure through the same list.
 */
#include "platform/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/Utf8.h"

namespace platform {
namespace {

using Kind = ScriptCommand::Kind;

// The limit is inclusive: ids 0 to 31 are accepted.
constexpr int kMaxFingerId = 31;

struct Signature {
    const char* name;
    Kind kind;
    int arguments;  // -1: the rest of the line is one text argument
    const char* usage;
};

// The argument count must match exactly. For "key" and "app" the kind here only selects the
// parsing branch; parseKey and parseApp then set the final kind from the argument.
const Signature kSignatures[] = {
    {"tap", Kind::Tap, 2, "X Y"},
    {"drag", Kind::Drag, 5, "X1 Y1 X2 Y2 SECONDS"},
    {"touch-down", Kind::TouchDown, 3, "ID X Y"},
    {"touch-move", Kind::TouchMove, 3, "ID X Y"},
    {"touch-up", Kind::TouchUp, 3, "ID X Y"},
    {"key", Kind::KeyBack, 1, "back|backspace|enter"},
    {"app", Kind::AppBackground, 1, "background|foreground"},
    {"type", Kind::Type, -1, "TEXT"},
    {"wait", Kind::Wait, 1, "SECONDS"},
    {"frames", Kind::Frames, 1, "N"},
    {"shot", Kind::Shot, -1, "FILE.png"},
    {"log", Kind::Log, -1, "TEXT"},
    {"quit", Kind::Quit, 0, ""},
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // Trailing blanks leave start equal to i, and the test keeps them from adding an empty
        // word: "tap 10 20 " gives three words.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Text after the command word and the blanks that follow it, trailing blanks dropped.
std::string restOfLine(const std::string& line) {
    // Three passes skip leading blanks, the command word and the blanks behind it. Blanks inside
    // the text survive: "log  a  b " gives "a  b".
    std::size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    while (i < line.size() && isBlank(line[i])) ++i;
    // The trim stops at i, so a command word with nothing behind it gives an empty text.
    std::size_t end = line.size();
    while (end > i && isBlank(line[end - 1])) --end;
    return line.substr(i, end - i);
}

bool parseFloat(const std::string& word, float& out) {
    const char* first = word.data();
    const char* last = first + word.size();
    auto result = std::from_chars(first, last, out);
    // The number must fill the whole word, so "1.5s" fails. from_chars also reads "inf" and "nan",
    // which isfinite turns away. It ignores the locale, so the decimal sign is always a point.
    return result.ec == std::errc() && result.ptr == last && std::isfinite(out);
}

bool parseInt(const std::string& word, int& out) {
    const char* first = word.data();
    const char* last = first + word.size();
    auto result = std::from_chars(first, last, out);
    // "2.5" fails because reading stops at the point, and a number too large for int fails through
    // ec.
    return result.ec == std::errc() && result.ptr == last;
}

bool endsWithPng(const std::string& name) {
    // At least one character must stand before the extension, so ".png" alone is refused, while
    // "A.PNG" passes because the tail is lowered first.
    if (name.size() < 5) return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

// Parses one command line; returns an empty string or the reason it is bad.
// Fingers held by touch-down are tracked so an impossible sequence is caught here
// rather than silently doing nothing while the script runs.
class LineParser {
public:
    std::string parse(const std::string& line, ScriptCommand& command) {
        std::vector<std::string> words = splitWords(line);
        // The line must hold at least one word, or words[0] would not exist; parseScript filters
        // out blank lines before it calls this.
        const Signature* signature = find(words[0]);
        if (!signature) return "unknown command '" + words[0] + "'";
        command.kind = signature->kind;
        // Text commands leave here, before the word count, because their text may hold any number
        // of words.
        if (signature->arguments < 0) return parseText(*signature, restOfLine(line), command);

        int given = static_cast<int>(words.size()) - 1;
        if (given != signature->arguments) {
            std::ostringstream reason;
            reason << "'" << signature->name << "' takes " << signature->arguments
                   << (signature->arguments == 1 ? " argument" : " arguments");
            if (*signature->usage) reason << " (" << signature->usage << ")";
            reason << ", got " << given;
            return reason.str();
        }
        std::vector<std::string> args(words.begin() + 1, words.end());
        switch (signature->kind) {
            case Kind::Tap: {
                std::string bad = numbers(args, {&command.x, &command.y});
                // A tap uses finger 0, so it is refused between "touch-down 0 ..." and "touch-up
                // 0", but allowed while finger 1 is held.
                return bad.empty() ? fingerFree(0) : bad;
            }
            case Kind::Drag: {
                std::string bad =
                    numbers(args, {&command.x, &command.y, &command.x2, &command.y2, &command.seconds});
                if (!bad.empty()) return bad;
                return seconds(command.seconds) + fingerFree(0);
            }
            case Kind::TouchDown:
            case Kind::TouchMove:
            case Kind::TouchUp:
                // The three touch commands share one parser, which tells them apart by the kind
                // already stored in the command.
                return parseTouch(args, command);
            case Kind::KeyBack:
                return parseKey(args[0], command);
            case Kind::AppBackground:
                return parseApp(args[0], command);
            case Kind::Wait: {
                std::string bad = numbers(args, {&command.seconds});
                return bad.empty() ? seconds(command.seconds) : bad;
            }
            case Kind::Frames:
                // The frame count travels in command.id, and 0 is a valid count.
                if (!parseInt(args[0], command.id) || command.id < 0 || command.id > kMaxScriptFrames)
                    return "frame count '" + args[0] + "' must be a whole number from 0 to " +
                           std::to_string(kMaxScriptFrames);
                return "";
            default:
                return "";
        }
    }

private:
    // Names match exactly, including case. The pointer leads into the constant table, so it stays
    // valid; null means an unknown command.
    static const Signature* find(const std::string& name) {
        for (const Signature& s : kSignatures)
            if (name == s.name) return &s;
        return nullptr;
    }

    // Fills the targets in argument order, so args must be at least as long as out; the count
    // check in parse sees to that. Targets before a bad word are already written, which does no
    // harm because parseScript drops the command.
    static std::string numbers(const std::vector<std::string>& args, std::initializer_list<float*> out) {
        std::size_t i = 0;
        for (float* target : out) {
            if (!parseFloat(args[i], *target)) return "'" + args[i] + "' is not a number";
            ++i;
        }
        return "";
    }

    static std::string seconds(float value) {
        // Both limits are allowed. NaN would slip through these comparisons, but parseFloat has
        // already refused it.
        if (value < 0 || value > kMaxScriptSeconds)
            return "seconds must be from 0 to " + std::to_string(static_cast<int>(kMaxScriptSeconds));
        return "";
    }

    std::string fingerFree(int id) const {
        if (down_.count(id)) return "finger " + std::to_string(id) + " is held by touch-down";
        return "";
    }

    std::string parseTouch(const std::vector<std::string>& args, ScriptCommand& command) {
        if (!parseInt(args[0], command.id) || command.id < 0 || command.id > kMaxFingerId)
            return "finger id '" + args[0] + "' must be a whole number from 0 to " +
                   std::to_string(kMaxFingerId);
        // The coordinates are checked before down_ changes, so a refused line leaves the fingers
        // as they were. After a bad "touch-down 1 x 5", a later "touch-up 1" is reported too,
        // because finger 1 never went down.
        std::string bad = numbers({args[1], args[2]}, {&command.x, &command.y});
        if (!bad.empty()) return bad;
        std::string finger = "finger " + std::to_string(command.id);
        bool isDown = down_.count(command.id) > 0;
        if (command.kind == Kind::TouchDown) {
            if (isDown) return finger + " is already down";
            down_.insert(command.id);
        } else {
            if (!isDown) return finger + " is not down";
            // A move needs a held finger but leaves the set alone; only touch-up frees the id for
            // another touch-down.
            if (command.kind == Kind::TouchUp) down_.erase(command.id);
        }
        return "";
    }

    static std::string parseKey(const std::string& name, ScriptCommand& command) {
        if (name == "back") {
            command.kind = Kind::KeyBack;
        } else if (name == "backspace") {
            command.kind = Kind::KeyBackspace;
        } else if (name == "enter") {
            command.kind = Kind::KeyEnter;
        } else {
            return "unknown key '" + name + "' (back, backspace or enter)";
        }
        return "";
    }

    static std::string parseApp(const std::string& name, ScriptCommand& command) {
        if (name == "background") {
            command.kind = Kind::AppBackground;
        } else if (name == "foreground") {
            command.kind = Kind::AppForeground;
        } else {
            return "unknown app event '" + name + "' (background or foreground)";
        }
        return "";
    }

    static std::string parseText(const Signature& signature, const std::string& text,
                                 ScriptCommand& command) {
        command.text = text;
        // This applies to all text commands. An empty text passes here and is then refused for
        // type and shot, but allowed for log.
        if (!engine::utf8::isValid(text)) return "text is not valid UTF-8";
        if (signature.kind == Kind::Type && text.empty()) return "'type' needs text";
        if (signature.kind == Kind::Shot && !endsWithPng(text)) return "'shot' needs a .png file name";
        return "";
    }

    // Ids pressed by touch-down and not yet released, as of the line being parsed.
    std::set<int> down_;
};

}  // namespace

Script parseScript(const std::string& source, const std::string& fileName) {
    Script script;
    script.fileName = fileName;
    LineParser parser;
    std::istringstream lines(source);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Skipped lines count too, so the number in a message matches the line in the file.
        ++number;
        // getline removes only the line feed, so a file with CRLF endings would otherwise leave a
        // carriage return on the last word or text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t first = line.find_first_not_of(" \t");
        // A # starts a comment only as the first visible character; in "log # 1" it is part of the
        // text.
        if (first == std::string::npos || line[first] == '#') continue;
        ScriptCommand command;
        command.line = number;
        std::string reason = parser.parse(line, command);
        if (reason.empty()) {
            // Good lines are kept even when others fail, so the list can be incomplete. A caller
            // has to check ok() before playing it, as launch does.
            script.commands.push_back(command);
        } else {
            script.errors.push_back(fileName + ":" + std::to_string(number) + ": " + reason);
        }
    }
    return script;
}

Script loadScript(const std::string& path) {
    std::error_code ec;
    std::ifstream in;
    // Opening a directory can succeed on some systems, so the file type is checked first. Binary
    // mode keeps the bytes as they are.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    std::ostringstream content;
    if (in) content << in.rdbuf();
    // A stream that was never opened still tests as good, so is_open is what catches a missing
    // file. An empty file passes and gives a script without commands.
    if (!in.is_open() || !in || in.bad()) {
        Script script;
        script.fileName = path;
        script.errors.push_back(path + ": cannot read script");
        return script;
    }
    return parseScript(content.str(), path);
}

}  // namespace platform
