// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace vorpex::app {

// The test file named on the command line: the first argument that is not a switch
// ("/not" only as the very first argument, the others anywhere), made absolute against
// startFolder, the folder the user started the program from. nullopt when no file is
// named. Later arguments are not looked at.
std::optional<std::filesystem::path> TestFileArgument(
    const std::vector<std::filesystem::path>& arguments, const std::filesystem::path& startFolder);

}  // namespace vorpex::app
