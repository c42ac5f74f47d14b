// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "platform/records/RecordFolder.h"

namespace vorpex::platform::os {

namespace {

// Does the folder work with Win32 calls and turns their error codes into FolderFault.
// WriteTemporary creates, fills, flushes and closes a file under a hidden-style name, and
// RenameToNew then moves it to its final one. WriteAll hands its error code back instead of
// throwing, so that the caller can close and delete the file first; the throwing itself is left to
// Fail.
FolderFault FaultOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_INVALID_DRIVE:
            return FolderFault::Missing;
        case ERROR_DIRECTORY:
            return FolderFault::NotAFolder;
        case ERROR_ACCESS_DENIED:
            return FolderFault::Denied;
        case ERROR_WRITE_PROTECT:
            return FolderFault::ReadOnly;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return FolderFault::Full;
        default:
            return FolderFault::Other;
    }
}

[[noreturn]] void Fail(const std::filesystem::path& folder, DWORD error) {
    throw FolderWriteError(FaultOf(error), folder, static_cast<long>(error));
}

DWORD WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit length, so large data goes in pieces of at most 1 GiB: 2.5 GiB
        // is asked for as 1, 1 and 0.5.
        const DWORD chunk =
            bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return GetLastError();
        // Moves on by what was really written, which may be less than the chunk.
        bytes.remove_prefix(written);
    }
    return ERROR_SUCCESS;
}

}  // namespace

void CheckFolder(const std::filesystem::path& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) Fail(folder, GetLastError());
    // The system reported no error here; ERROR_DIRECTORY is passed in because FaultOf turns it
    // into NotAFolder.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) Fail(folder, ERROR_DIRECTORY);
}

std::filesystem::path WriteTemporary(const std::filesystem::path& folder, std::string_view stem,
                                     std::string_view bytes) {
    std::filesystem::path temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = RandomNameIn(folder, ".", stem, ".tmp");
        // CREATE_NEW fails on an existing name, so two writers can never share a temporary file.
        // Share mode 0 keeps others from opening it until it is closed.
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            // Only a taken name is worth another draw. Any other error, or the 101st taken name,
            // ends the loop by throwing.
            if ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) || attempt == 100) {
                Fail(folder, error);
            }
        }
    }
    // The first error is the one kept: a flush is tried only after a full write, and a failed
    // close counts only when nothing failed before it. The handle is closed in each case, and
    // before the deletion, which share mode 0 would otherwise block.
    DWORD error = WriteAll(file, bytes);
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file)) error = GetLastError();
    if (!CloseHandle(file) && error == ERROR_SUCCESS) error = GetLastError();
    if (error != ERROR_SUCCESS) {
        DeleteFileW(temporary.c_str());
        Fail(folder, error);
    }
    return temporary;
}

bool RenameToNew(const std::filesystem::path& from, const std::filesystem::path& to,
                 const std::filesystem::path& folder) {
    // Without MOVEFILE_REPLACE_EXISTING: a taken name fails instead of being replaced.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    // Fetched before DeleteFileW, which may overwrite the last error.
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
    // The caller gets an exception instead of false, so it has no further chance to remove the
    // temporary file.
    DeleteFileW(from.c_str());
    Fail(folder, error);
}

void SyncFolder(const std::filesystem::path&) {
    // MOVEFILE_WRITE_THROUGH has already waited for the rename.
}

void Remove(const std::filesystem::path& file) {
    DeleteFileW(file.c_str());
}

}  // namespace vorpex::platform::os
