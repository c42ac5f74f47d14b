// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>
#include <vector>

namespace vorpex::ui {

// What the open dialog lists of one folder: its sub-folders, then its test files, each
// in name order. Read with the file system's own names, so a name that is not UTF-8 is
// listed and opened like any other.
struct FolderEntry {
    std::filesystem::path path;
    // As shown and typed. A name that is not UTF-8 is most likely Windows-1251 (an old
    // archive's test), and is shown so; path keeps its bytes.
    QString name;
    bool folder = false;
};

// An unreadable folder lists nothing. Hidden entries are left out, as file managers do.
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder);

// Whether the name ends in ".tst", in any letter case.
bool IsTestFileName(const std::filesystem::path& name);

}  // namespace vorpex::ui
