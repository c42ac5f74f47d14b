// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DefaultTest.h"

#include <system_error>

#include "platform/files/HiddenEntry.h"

namespace vorpex::app {

// Looks for a usable test beside the program and decides whether the package's data folder should
// stand in for the program's. Both functions query the disk through error codes, so a path that
// cannot be examined counts as absent instead of throwing.
std::optional<std::filesystem::path> FindDefaultTest(const std::filesystem::path& folder) {
    const std::filesystem::path candidate = folder / kDefaultTestName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) return std::nullopt;
    if (platform::IsHiddenEntry(candidate)) return std::nullopt;
    return candidate;
}

std::optional<std::filesystem::path> InstalledDataFolder(
    const std::filesystem::path& programFolder) {
    // From the build: the data folder relative to the program's; empty where there is none.
    const std::filesystem::path fromProgram(VORPEX_DATA_FROM_PROGRAM);
    if (fromProgram.empty() || programFolder.empty() || FindDefaultTest(programFolder)) {
        return std::nullopt;
    }
    // Resolved as text, without touching the disk: /usr/bin with ../share/vorpex gives
    // /usr/share/vorpex.
    const std::filesystem::path data = (programFolder / fromProgram).lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_directory(data, error)) return std::nullopt;
    return data;
}

}  // namespace vorpex::app
