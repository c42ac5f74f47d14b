// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

namespace vorpex::app {

inline constexpr const char* kDefaultTestName = "vorpex.tst";

// The default test in folder, found as the file system matches names (any letter case
// on Windows). Folders never count, nor hidden or system files on Windows.
std::optional<std::filesystem::path> FindDefaultTest(const std::filesystem::path& folder);

// The package's data folder, where an installed program's demo test lies, when it stands
// in for the program's folder: the program installed on Linux (in .../bin, its data in
// .../share/vorpex) with no default test of its own beside it. Nothing on Windows and for a
// portable copy (the program and its vorpex.tst in one folder).
std::optional<std::filesystem::path> InstalledDataFolder(
    const std::filesystem::path& programFolder);

}  // namespace vorpex::app
