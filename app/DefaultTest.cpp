// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DefaultTest.h"

#include <system_error>

#include "platform/files/HiddenEntry.h"

namespace vorpex::app {

std::optional<std::filesystem::path> FindDefaultTest(const std::filesystem::path& folder) {
    const std::filesystem::path candidate = folder / kDefaultTestName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) return std::nullopt;
    if (platform::IsHiddenEntry(candidate)) return std::nullopt;
    return candidate;
}

}  // namespace vorpex::app
