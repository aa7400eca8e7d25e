#pragma once
// The hooks a game implements; the platform runner calls them.
#include <string>

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* instance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Two-letter language code of the device ("ko", "ja", "en", ...). On the
    // desktop it comes from LC_ALL / LC_MESSAGES / LANG; the runner may override it.
    static std::string deviceLanguageCode();
    static void overrideDeviceLanguage(const std::string& code);  // empty: back to the locale
};

}  // namespace engine
