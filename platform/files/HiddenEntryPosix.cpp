// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/HiddenEntry.h"

namespace vorpex::platform {

bool IsHiddenEntry(const std::filesystem::path& entry) {
    return entry.filename().native().starts_with('.');
}

}  // namespace vorpex::platform
