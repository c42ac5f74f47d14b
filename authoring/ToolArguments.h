// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vorpex::authoring {

// The tool's arguments after its own name, as the system gave them (UTF-16 on Windows,
// read from the process's command line).
std::vector<std::filesystem::path> ToolArguments(int argc, const char* const* argv);

// A path as the tools print it, UTF-8; and UTF-8 text on the console on every system.
std::string Printable(const std::filesystem::path& path);
void UseUtf8Console();

}  // namespace vorpex::authoring
