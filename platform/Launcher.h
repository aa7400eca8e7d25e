#pragma once
// The launcher's whole run: options, display check, runner, the application
// and the script or interactive loop. main() only says which application runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/os/Application.h"
#include "platform/LaunchOptions.h"

namespace platform {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>(const LaunchOptions&)>;

// What the application needs of the command line, checked before anything opens.
struct AppNeeds {
    // Files (relative to the asset folder) every asset folder of the
    // application holds: a folder without them is refused like a missing one.
    std::vector<std::string> assetFiles;
    // The languages it has texts in; another --lang is told on stderr and
    // passed on, for the application to fall back as for such a device.
    std::vector<std::string> languages;
    // What it falls back to, named in that message.
    std::string fallbackLanguage;
};

// Returns the process exit code: 0 after a normal quit, 1 when the run failed
// (a bad script, no display, a failed start), 2 for a bad command line.
int launcherMain(int argc, char** argv, const std::string& defaultAssets, const ApplicationFactory& makeApp,
                 const AppNeeds& needs = AppNeeds());

// Runs with options already parsed; `program` names the binary in messages.
int launch(const LaunchOptions& options, const std::string& program, const ApplicationFactory& makeApp,
           const AppNeeds& needs = AppNeeds());

}  // namespace platform
