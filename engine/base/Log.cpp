/*
 * Formats log messages and fans each finished line out to stderr and to the live captures. log()
 * renders its arguments into a string and passes it to logLine(), which does the delivery.
 * Captures put themselves on a shared list in their constructor and take themselves off in their
 * destructor.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}
bool g_echo = true;
}  // namespace

void setLogEcho(bool echo) {
    g_echo = echo;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up the argument list it is given, so it works on a copy and `args` stays
    // fresh for the real write.
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (needed > 0) {
        // vsnprintf also writes a terminator: "abc" needs 3, is written into 4 bytes and is
        // trimmed back to 3.
        line.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    logLine(line);
}

void logLine(const std::string& line) {
    if (g_echo) {
        std::fputs(line.c_str(), stderr);
        if (line.empty() || line.back() != '\n') std::fputc('\n', stderr);
    }
    for (LogCapture* c : captures()) c->lines_.push_back(line);
}

LogCapture::LogCapture() {
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& list = captures();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool LogCapture::contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

int LogCapture::count(const std::string& fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
        return l.find(fragment) != std::string::npos;
    }));
}

std::int64_t timeOfDayMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
