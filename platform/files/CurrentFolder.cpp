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

FolderVisit::FolderVisit(const std::filesystem::path& file) {
    std::error_code none;
    previous_ = std::filesystem::current_path(none);
    EnterFolderOf(file);
}

FolderVisit::~FolderVisit() {
    if (kept_ || previous_.empty()) return;
    std::error_code ignored;  // a folder gone meanwhile: nowhere better to be
    std::filesystem::current_path(previous_, ignored);
}

}  // namespace vorpex::platform
