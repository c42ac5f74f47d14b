// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace vorpex::platform {

// Makes the folder that holds file the process's current directory, so that pictures
// named beside a test are found and the next open dialog starts there. A folder that
// cannot be entered leaves the current directory as it was, silently.
void EnterFolderOf(const std::filesystem::path& file);

// Enters the folder of file while a test is being opened from it, and goes back to the
// folder it came from when it ends, unless Keep was called: a test that fails to open
// leaves the current directory as it was.
class FolderVisit {
  public:
    explicit FolderVisit(const std::filesystem::path& file);
    ~FolderVisit();
    FolderVisit(const FolderVisit&) = delete;
    FolderVisit& operator=(const FolderVisit&) = delete;

    void Keep() { kept_ = true; }

  private:
    std::filesystem::path previous_;
    bool kept_ = false;
};

}  // namespace vorpex::platform
