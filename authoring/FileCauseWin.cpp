// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "authoring/FileCause.h"
#include "authoring/FileCauseOs.h"

namespace vorpex::authoring {

// Explains Windows file errors in Russian and finds out why a file cannot be read. WhyUnreadable
// opens the file and, if that fails, words the error itself or passes it to CauseOf, which comes
// back to SystemCause for the system's own codes. Once the file is open, its kind, attributes and
// size are checked through the handle, and an empty string means no obstacle was found.
std::string SystemCause(const std::error_code& error) {
    // The same number means different things in each category: 5 is access denied among system
    // codes but an I/O error in errno.
    if (error.category() != std::system_category()) return {};
    switch (static_cast<DWORD>(error.value())) {
        case ERROR_FILE_NOT_FOUND:
            return "нет такого файла";
        case ERROR_PATH_NOT_FOUND:
            return "нет такой папки";
        case ERROR_ACCESS_DENIED:
            return "нет прав";
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return "файл занят другой программой";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return "нет места на диске";
        case ERROR_WRITE_PROTECT:
            return "диск защищён от записи";
        case ERROR_INVALID_NAME:
            return "недопустимое имя";
        case ERROR_FILENAME_EXCED_RANGE:
            return "слишком длинное имя";
        case ERROR_NOT_READY:
            return "диск не готов";
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
            return "получатель вывода закрыл его";
        default:
            // Empty lets CauseOf go on to the portable names.
            return {};
    }
}

// The backup-semantics flag is what lets CreateFileW open a folder; without it a folder would fail
// to open and never reach the attribute check that names it.
std::string WhyUnreadable(const std::filesystem::path& path, std::uint64_t capacity) {
    // Share modes as the reader's: others may read, no one may write meanwhile.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Read before any other system call can replace it.
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED) return "нет прав на чтение";
        if (error == ERROR_SHARING_VIOLATION) return "файл открыт на запись другой программой";
        if (error == ERROR_PATH_NOT_FOUND) {
            // A folder missing, or a file standing where one is named.
            std::error_code ignored;
            // For `a\b.txt\c.txt` the walk begins at `a\b.txt`, and if that is a regular file it
            // is the cause. It ends at an empty path for a relative name, or at a root, which is
            // its own parent.
            for (std::filesystem::path up = path.parent_path();
                 !up.empty() && up != up.parent_path(); up = up.parent_path()) {
                // The overload with an error code returns false for a missing folder instead of
                // throwing, so the walk goes on upwards.
                if (std::filesystem::is_regular_file(up, ignored)) return "часть пути — не папка";
            }
        }
        return CauseOf({static_cast<int>(error), std::system_category()});
    }
    std::string why;
    BY_HANDLE_FILE_INFORMATION info{};
    LARGE_INTEGER size{};
    // Consoles and pipes are sorted out first, as the queries below are meant for disk files.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        why = "это не обычный файл, а устройство или канал";
    } else if (GetFileInformationByHandle(file, &info) == 0) {
        why = CauseOf({static_cast<int>(GetLastError()), std::system_category()});
    } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        why = "это папка";
    } else if (GetFileSizeEx(file, &size) != 0 &&
               static_cast<std::uint64_t>(size.QuadPart) > capacity) {
        // Reached only when the size was obtained and exceeds `capacity`; if the size query fails,
        // no obstacle is reported.
        why = "файл больше " + std::to_string(capacity >> 20) + " МиБ";
    }
    CloseHandle(file);
    return why;
}

}  // namespace vorpex::authoring
