// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace vorpex::platform {

// Waits until what was written through the open descriptor is on the disk; false when
// that fails. Windows' own write-back is trusted there: nothing is waited for.
bool SyncFileToDisk(int descriptor);

// Makes a rename inside the folder durable, where the system asks for it; silent on
// failure, as the renamed file is complete either way.
void SyncFolderToDisk(const std::filesystem::path& folder);

}  // namespace vorpex::platform
