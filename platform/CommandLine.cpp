/*
 * Turns the launcher's arguments into options in one left-to-right pass, then checks combinations
 * and fills in default folders. The first problem found is stored as the result's error and ends
 * the pass, so a caller must look at the error before using the options. Folder paths leave here
 * ending in a slash, whether given or defaulted, so file names can be appended directly.
 */
#include "platform/CommandLine.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// Accepts a whole decimal number with an optional sign, such as "-3" or "+5"; `out` keeps its old
// value on failure.
bool parseLong(const std::string& text, long& out) {
    if (text.empty()) return false;
    // strtol sets errno on overflow but never clears it, so a leftover ERANGE would reject a good
    // number.
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // "12x" leaves `end` on the x and is refused. strtol skips leading blanks by itself, so " 12"
    // has to be caught by its first character.
    if (errno == ERANGE || *end != '\0' || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    out = value;
    return true;
}

// Two or three letters, stored in lower case: "KO" gives "ko", while "en-US" is refused for its
// length. `out` changes only on success.
bool parseLanguage(const std::string& text, std::string& out) {
    if (text.size() < 2 || text.size() > 3) return false;
    std::string code;
    for (char c : text) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    out = code;
    return true;
}

// An empty path stays empty, since adding a slash would turn "not known" into the root folder.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

}  // namespace

std::string defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdg && xdg[0] == '/') return withSlash(xdg) + "brenvale/";
    const char* home = std::getenv("HOME");
    std::string homeDir = home && home[0] ? home : "";
    if (homeDir.empty()) {
        // With HOME unset or empty, the user database is asked. The entry belongs to the C
        // library, so its path is copied into the string at once.
        if (const passwd* entry = getpwuid(getuid())) homeDir = entry->pw_dir ? entry->pw_dir : "";
    }
    if (homeDir.empty()) return "";
    return withSlash(homeDir) + ".local/share/brenvale/";
}

std::string usageText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --offscreen        draw into an offscreen surface; no window or display needed\n"
           "  --window           show a window even when a script runs\n"
           "  --mobile           run as on a phone: one full-screen window, app life-cycle events\n"
           "  --data-dir DIR     writable folder for settings and saves\n"
           "                     (default: $XDG_DATA_HOME/brenvale/ or ~/.local/share/brenvale/)\n"
           "  --assets DIR       asset folder (default: the build's assets)\n"
           "  --seed N           random seed instead of the time\n"
           "  --script FILE      play a script (offscreen unless --window); see docs/launcher.md\n"
           "  --lang CODE        device language, e.g. ko, en, ja (default: from the locale)\n"
           "  --help             show this help\n";
}

CommandLineResult parseCommandLine(const std::vector<std::string>& args, const std::string& defaultAssets) {
    CommandLineResult result;
    LaunchOptions& o = result.options;
    for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasInlineValue = false;
        std::size_t equals = name.find('=');
        // Split at the first '=', so "--data-dir=a=b" gives the value "a=b". Single-dash arguments
        // are not split: "-h=1" stays whole and ends as an unknown option.
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasInlineValue = true;
        }
        // Fetches the value of an option that needs one. When it is the next argument, `i` moves
        // past it, so the loop does not read it again as an option.
        auto takeValue = [&]() -> bool {
            if (hasInlineValue) return true;
            if (i + 1 >= args.size()) {
                result.error = "option " + name + " needs a value";
                return false;
            }
            // Taken whatever it looks like, which lets "--seed -5" work; it also means "--data-dir
            // --window" names a folder "--window/".
            value = args[++i];
            return true;
        };
        auto noValue = [&]() -> bool {
            if (hasInlineValue) result.error = "option " + name + " takes no value";
            return !hasInlineValue;
        };

        if (name == "--help" || name == "-h") {
            if (noValue()) o.help = true;
        } else if (name == "--offscreen") {
            if (noValue()) o.offscreen = true;
        } else if (name == "--window") {
            if (noValue()) o.window = true;
        } else if (name == "--mobile") {
            if (noValue()) o.mobile = true;
        } else if (name == "--data-dir" || name == "--assets" || name == "--script") {
            // The error is already set when this fails; the same holds for the other value
            // options.
            if (!takeValue()) break;
            if (value.empty()) {
                result.error = "option " + name + " needs a non-empty value";
            } else if (name == "--data-dir") {
                o.dataDir = withSlash(value);
            } else if (name == "--assets") {
                o.assetsDir = withSlash(value);
            } else {
                o.scriptFile = value;
            }
        } else if (name == "--seed") {
            if (!takeValue()) break;
            // Parsed into a local first, so the option's seed is set only from a valid number.
            long seed = 0;
            if (parseLong(value, seed)) {
                o.seed = seed;
            } else {
                result.error = "--seed needs a whole number, got '" + value + "'";
            }
        } else if (name == "--lang") {
            if (!takeValue()) break;
            if (!parseLanguage(value, o.language))
                result.error = "--lang needs a language code such as ko, en or ja, got '" + value + "'";
        } else if (name.rfind("-", 0) == 0) {
            result.error = "unknown option '" + name + "'";
        } else {
            result.error = "unexpected argument '" + name + "'";
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (result.error.empty() && o.offscreen && o.window)
        result.error = "--offscreen and --window cannot be used together";
    if (result.error.empty() && o.offscreen && o.mobile)
        result.error = "--offscreen and --mobile cannot be used together";
    if (o.assetsDir.empty()) o.assetsDir = withSlash(defaultAssets);
    if (o.dataDir.empty()) o.dataDir = defaultDataDir();
    // Help needs no writable folder, so a missing home does not stop it.
    if (result.error.empty() && !o.help && o.dataDir.empty())
        result.error = "no home folder is known; give the writable folder with --data-dir DIR";
    return result;
}

}  // namespace platform
