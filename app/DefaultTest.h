// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

namespace vorpex::app {

inline constexpr const char* kDefaultTestName = "vorpex.tst";

// The default test in folder, found as the file system matches names (any letter case
// on Windows). Folders never count, nor hidden or system files on Windows.
std::optional<std::filesystem::path> FindDefaultTest(const std::filesystem::path& folder);

}  // namespace vorpex::app
