#pragma once
// Parses the launcher's command line into LaunchOptions.
#include <string>
#include <vector>

#include "platform/LaunchOptions.h"

namespace platform {

struct CommandLineResult {
    LaunchOptions options;
    std::string error;  // empty when the command line is good
};

// `args` excludes the program name. Options take "--name VALUE" or "--name=VALUE".
// `defaultAssets` is used when --assets is not given; the data folder defaults
// to defaultDataDir().
CommandLineResult parseCommandLine(const std::vector<std::string>& args, const std::string& defaultAssets);

// $XDG_DATA_HOME/brenvale/ when XDG_DATA_HOME is an absolute path, otherwise
// ~/.local/share/brenvale/; empty when no home folder is known.
std::string defaultDataDir();

std::string usageText(const std::string& program);

}  // namespace platform
