// The launcher's script parser. Input: a script's text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform;
    // The length is passed along because the input has no terminator and may contain zero bytes.
    const std::string text(reinterpret_cast<const char*>(data), size);
    Script script = parseScript(text, "fuzz.txt");
    // A delay below 0 or above kMaxScriptSeconds stops the run as a crash.
    for (const ScriptCommand& command : script.commands)
        if (command.seconds < 0 || command.seconds > kMaxScriptSeconds) __builtin_trap();
    return 0;
}
