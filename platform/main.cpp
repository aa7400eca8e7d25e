// The desktop launcher: `brenvale --help` lists the options (docs/launcher.md).
#include <memory>

#include "app/GameApp.h"
#include "app/GameSetting.h"
#include "jni/DesktopHost.h"
#include "platform/Launcher.h"
#include "screens/BackgroundSave.h"
#include "screens/front/Logo.h"

namespace {

// The application the launcher runs: the game, from its logo screen.
// Made once the writable folder is set.
std::unique_ptr<engine::Application> makeApplication(const platform::LaunchOptions& options) {
    hostbridge::desktop::RemoveExportLeftovers();
    return std::make_unique<GameApp>(options.seed, [] { return Logo::scene(); }, screens::SaveBeforeBackground);
}

}  // namespace

int main(int argc, char** argv) {
    // On the desktop the launcher itself moves save files in and out.
    hostbridge::desktop::Install();
    platform::AppNeeds needs;
    needs.assetFiles = {"common/data/language.json", "common/data/resource.json"};
    needs.languages = GameSetting::LanguageCodes();
    needs.fallbackLanguage = GameSetting::FallbackLanguageCode();
    return platform::launcherMain(argc, argv, BRENVALE_DEFAULT_ASSETS, makeApplication, needs);
}
