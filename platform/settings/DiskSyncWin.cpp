// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/DiskSync.h"

namespace vorpex::platform {

// Meets the interface without touching the disk, so true here does not show that anything was
// written.
bool SyncFileToDisk(int) {
    return true;
}

void SyncFolderToDisk(const std::filesystem::path&) {}

}  // namespace vorpex::platform
