// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace vorpex::platform {

// Makes the folder that holds file the process's current directory, so that pictures
// named beside a test are found and the next open dialog starts there. A folder that
// cannot be entered leaves the current directory as it was, silently.
void EnterFolderOf(const std::filesystem::path& file);

}  // namespace vorpex::platform
