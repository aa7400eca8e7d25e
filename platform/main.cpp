// The desktop launcher: `brenvale --help` lists the options (docs/launcher.md).
#include <memory>

#include "platform/Launcher.h"
#include "platform/demo/DemoApp.h"

namespace {

// The application the launcher runs.
std::unique_ptr<engine::Application> makeApplication(const platform::LaunchOptions& /*options*/) {
    return std::make_unique<platform::demo::DemoApp>();
}

}  // namespace

int main(int argc, char** argv) {
    return platform::launcherMain(argc, argv, BRENVALE_DEFAULT_ASSETS, makeApplication);
}
