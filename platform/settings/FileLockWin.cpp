// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "platform/settings/FileLock.h"

namespace vorpex::platform {

// Opens, locks and closes a lock file through a Win32 handle carried as std::intptr_t, so what
// Open returns goes to TryLock and in the end to Close.
std::intptr_t FileLock::Open(const std::filesystem::path& file) {
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return kNone;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return kNone;
    }
    return reinterpret_cast<std::intptr_t>(handle);
}

bool FileLock::RemoveOther(const std::filesystem::path&) {
    return false;  // only files and folders live in a folder here
}

FileLock::Attempt FileLock::TryLock(std::intptr_t handle) {
    OVERLAPPED start{};
    // The range is one byte at offset 0, given by the zeroed start. LockFileEx accepts a range
    // past the end of the file, so the lock file can stay empty.
    if (LockFileEx(reinterpret_cast<HANDLE>(handle),
                   LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
        return Attempt::Locked;
    }
    return GetLastError() == ERROR_LOCK_VIOLATION ? Attempt::Busy : Attempt::Failed;
}

void FileLock::Close(std::intptr_t handle) {
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

}  // namespace vorpex::platform
