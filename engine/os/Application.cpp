/*
 * Keeps a non-owning pointer to the most recently constructed Application and derives the device
 * language from an override or the locale environment.
 */
#include "engine/os/Application.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
Application* g_app = nullptr;
std::string g_languageOverride;
}  // namespace

Application::Application() {
    g_app = this;
}

Application::~Application() {
    // Destroying an older instance must not unregister a newer one.
    if (g_app == this) g_app = nullptr;
}

Application* Application::instance() {
    return g_app;
}

void Application::overrideDeviceLanguage(const std::string& code) {
    g_languageOverride = code;
}

std::string Application::deviceLanguageCode() {
    if (!g_languageOverride.empty()) return g_languageOverride;
    // POSIX precedence: LC_ALL, then LC_MESSAGES, then LANG. "ko_KR.UTF-8" gives "ko".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, so the next one is tried.
        if (!value || !*value) continue;
        std::string code;
        for (const char* c = value; *c && std::isalpha(static_cast<unsigned char>(*c)); ++c)
            code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
        // "C.UTF-8" stops at the dot, gives "c" and settles on English without reading later
        // variables.
        if (code == "c" || code == "posix") return "en";
        if (!code.empty()) return code;
    }
    return "en";
}

}  // namespace engine
