// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FolderEntries.h"

#include <QCollator>
#include <algorithm>
#include <system_error>

#include "platform/files/HiddenEntry.h"
#include "platform/files/NativePath.h"
#include "ui/OpenDialogNames.h"

namespace vorpex::ui {

// Gathers what can be opened from one folder: directories whatever their names, and other entries
// only with the test extension. Entries are filtered while the folder is read and sorted once at
// the end.
bool IsTestFileName(const std::filesystem::path& name) {
    return platform::FromNativePath(name.extension()).compare(u".tst", Qt::CaseInsensitive) == 0;
}

std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    std::filesystem::directory_iterator it(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    // An error part-way ends the loop, and the entries read so far are still sorted and returned.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (platform::IsHiddenEntry(it->path())) continue;
        const std::filesystem::path name = it->path().filename();
        std::error_code ignored;
        // An entry whose type cannot be read counts as no folder, so it stays only if it has the
        // test extension.
        const bool isFolder = it->is_directory(ignored);  // through links, as users see them
        if (!isFolder && !IsTestFileName(name)) continue;
        entries.push_back({it->path(), ShownName(name), isFolder});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers: "test2" comes before "test10".
    collator.setNumericMode(true);
    std::stable_sort(entries.begin(), entries.end(),
                     [&collator](const FolderEntry& a, const FolderEntry& b) {
                         if (a.folder != b.folder) return a.folder;
                         return collator.compare(a.name, b.name) < 0;
                     });
    return entries;
}

}  // namespace vorpex::ui
