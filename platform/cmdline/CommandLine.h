// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorpex::platform {

// The process's first argument after its own path, UTF-8; empty when there is none. On
// Windows it is read from the process's command line and argc and argv are not looked
// at; elsewhere the shell has split the words already and empty arguments are passed over.
// Call it before Qt takes its own options out of argv.
std::string FirstCommandLineArgument(int argc, const char* const* argv);

// Every argument after the program's path, empty ones passed over, kept as the system
// gave them so that any file name survives (bytes on POSIX, UTF-16 on Windows). On
// Windows they come from the process's command line, split as for the first argument,
// and argc and argv are not looked at.
std::vector<std::filesystem::path> CommandLineArguments(int argc, const char* const* argv);

}  // namespace vorpex::platform
