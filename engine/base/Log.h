#pragma once
// The engine's debug log. Every line goes to stderr; tests can also capture
// the lines, because the game's behaviour is partly specified by its log texts.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// printf-style; one call is one log line (a trailing newline is not needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);

// Silences stderr output (the lines still reach capturers); for noisy tests.
void setLogEcho(bool echo);

// Collects every log line written while it is alive. Nested captures all see the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& line) const;
    // Number of lines that hold `fragment` anywhere.
    int count(const std::string& fragment) const;
    void clear() { lines_.clear(); }

private:
    friend void logLine(const std::string& line);
    std::vector<std::string> lines_;
};

// Wall-clock time of day in microseconds since the epoch.
std::int64_t timeOfDayMicros();

}  // namespace engine
