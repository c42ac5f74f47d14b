// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/CurrentFolder.h"

#include <system_error>

namespace vorpex::platform {

void EnterFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    if (folder.empty()) return;  // a bare name lives in the current folder already
    std::error_code ignored;
    std::filesystem::current_path(folder, ignored);
}

}  // namespace vorpex::platform
