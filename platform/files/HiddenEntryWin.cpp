// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "platform/files/HiddenEntry.h"

namespace vorpex::platform {

bool IsHiddenEntry(const std::filesystem::path& entry) {
    const DWORD attributes = GetFileAttributesW(entry.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
}

}  // namespace vorpex::platform
