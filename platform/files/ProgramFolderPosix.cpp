// SPDX-License-Identifier: GPL-3.0-or-later
#include <system_error>

#include "platform/files/ProgramFolder.h"

namespace vorpex::platform {

// Resolves the /proc/self/exe link and drops its last component; a failed read gives an empty
// path, not an exception.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path();
}

}  // namespace vorpex::platform
