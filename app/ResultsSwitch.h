// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vorpex::app {

// "/results=FOLDER", exactly as written and in any position: each finished run is kept as a
// record in FOLDER.
bool IsResultsSwitch(const std::filesystem::path& argument);

// A "/results=" without a folder; what() is the error box's text (UTF-8).
class ResultsSwitchError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The folder of the last "/results=" given, made absolute against startFolder, the folder
// the user started the program from; nullopt without the switch. Throws ResultsSwitchError.
std::optional<std::filesystem::path> ResultsFolderArgument(
    const std::vector<std::filesystem::path>& arguments, const std::filesystem::path& startFolder);

}  // namespace vorpex::app
