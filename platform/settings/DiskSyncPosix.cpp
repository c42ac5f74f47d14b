// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <unistd.h>

#include "platform/settings/DiskSync.h"

namespace vorpex::platform {

// Calls fsync on the caller's descriptor, which stays open, and for a folder on a descriptor
// opened and closed just for that.
bool SyncFileToDisk(int descriptor) {
    return ::fsync(descriptor) == 0;
}

void SyncFolderToDisk(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace vorpex::platform
