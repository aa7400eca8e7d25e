#pragma once
// The launcher's whole run: options, display check, runner, the application
// and the script or interactive loop. main() only says which application runs.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "platform/LaunchOptions.h"

namespace platform {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>(const LaunchOptions&)>;

// Returns the process exit code: 0 after a normal quit, 1 when the run failed
// (a bad script, no display, a failed start), 2 for a bad command line.
int launcherMain(int argc, char** argv, const std::string& defaultAssets, const ApplicationFactory& makeApp);

// Runs with options already parsed; `program` names the binary in messages.
int launch(const LaunchOptions& options, const std::string& program, const ApplicationFactory& makeApp);

}  // namespace platform
