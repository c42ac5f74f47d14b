// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefaultTest.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vorpex::app {

std::optional<std::filesystem::path> FindDefaultTest(const std::filesystem::path& folder) {
    const std::filesystem::path candidate = folder / kDefaultTestName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) return std::nullopt;
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(candidate.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY)))
        return std::nullopt;
#endif
    return candidate;
}

}  // namespace vorpex::app
