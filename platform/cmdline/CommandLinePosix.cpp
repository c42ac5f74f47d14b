// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cmdline/CommandLine.h"

namespace vorpex::platform {

std::string FirstCommandLineArgument(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && argv[i][0] != '\0') return argv[i];
    }
    return {};
}

std::vector<std::filesystem::path> CommandLineArguments(int argc, const char* const* argv) {
    std::vector<std::filesystem::path> arguments;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && argv[i][0] != '\0') arguments.emplace_back(std::string(argv[i]));
    }
    return arguments;
}

}  // namespace vorpex::platform
