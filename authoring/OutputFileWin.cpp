// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include "authoring/FileCause.h"
#include "authoring/OutputFile.h"

namespace vorpex::authoring {

// Windows side of OutputFile: Open picks standard output, a device or a new temporary file next to
// the target, Write sends blocks to it, and Close either moves the temporary file over the target
// or deletes it. The Handle carries the state between them, and its `temporary` name tells Close
// whether there is anything to move or delete. The free functions at the end create a file that
// must not exist yet and compare two names by the file behind them.
struct OutputFile::Handle {
    HANDLE file = INVALID_HANDLE_VALUE;
    bool ownHandle = true;   // false for standard output, which stays open
    std::wstring temporary;  // empty when the output is written directly
    std::wstring target;
};

void OutputFile::HandleFree::operator()(Handle* handle) const {
    delete handle;
}

namespace {

// A failed write's cause, as the tools name causes; the output's own words where the
// shared ones would mislead (a missing name here is a missing folder).
std::string WriteCause(DWORD error) {
    if (error == ERROR_ACCESS_DENIED) return "нет прав на запись";
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_INVALID_NAME) return "нет такой папки";
    return CauseOf({static_cast<int>(error), std::system_category()});
}

// Writes everything or returns false with the cause left in GetLastError(). WriteFile takes a
// 32-bit count and may write less than asked, so the data goes in pieces of at most 16 MiB (1 <<
// 24) and moves on by what was really written.
bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 24));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            // A successful call that wrote nothing sets no error of its own, so one is set here
            // for the caller to report; going on could loop forever.
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string OutputFile::Open() {
    handle_.reset(new Handle());
    Handle& h = *handle_;
    if (path_ == "-") {
        // Text still in the C library's buffer must go out before bytes are written straight to
        // the handle, or the order would be mixed up.
        std::fflush(stdout);
        h.file = GetStdHandle(STD_OUTPUT_HANDLE);
        h.ownHandle = false;
        return {};
    }
    h.target = path_.wstring();
    const DWORD attributes = GetFileAttributesW(h.target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return "это папка";
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // A device (NUL, CON, a pipe) is written as it is.
        HANDLE existing =
            CreateFileW(h.target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (existing != INVALID_HANDLE_VALUE) {
            // Opening is only a probe for a disk file: it is closed again untouched and replaced
            // later by the move. If the probe cannot open the target, the temporary file is tried
            // all the same.
            if (GetFileType(existing) != FILE_TYPE_DISK) {
                h.file = existing;
                return {};
            }
            CloseHandle(existing);
        }
    }

    // The same folder as the target, so that the final move stays on one volume.
    const std::filesystem::path folder =
        path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(L".");
    std::random_device random;
    std::wstring temporary;
    for (int attempt = 0; attempt < 100 && h.file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary =
            (folder / (path_.filename().wstring() + L"." + std::to_wstring(random()) + L".tmp"))
                .wstring();
        h.file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a name already taken is worth another random number; any other error would repeat,
        // so it ends the loop and is reported below.
        if (h.file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (h.file == INVALID_HANDLE_VALUE) return WriteCause(GetLastError());
    // Recorded only once the file has been created, so Close never deletes a file that Open did
    // not make.
    h.temporary = std::move(temporary);
    return {};
}

std::string OutputFile::Write(std::string_view bytes) {
    return WriteAll(handle_->file, bytes) ? std::string() : WriteCause(GetLastError());
}

std::string OutputFile::Close(bool keep) {
    // Taking the handle out makes a second Close do nothing.
    const auto h = std::move(handle_);
    if (!h) return {};
    // Must come before the move: the temporary file was opened without sharing, and Windows would
    // refuse to rename it while open.
    if (h->ownHandle && h->file != INVALID_HANDLE_VALUE) CloseHandle(h->file);
    if (h->temporary.empty()) return {};
    if (keep && MoveFileExW(h->temporary.c_str(), h->target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    // Saved before DeleteFileW can overwrite it.
    const DWORD error = GetLastError();
    DeleteFileW(h->temporary.c_str());
    return keep ? WriteCause(error) : std::string();
}

std::string CreateNewFile(const std::filesystem::path& path, std::string_view bytes) {
    HANDLE file = CreateFileW(path.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_FILE_EXISTS ? "файл уже есть" : WriteCause(GetLastError());
    }
    const bool done = WriteAll(file, bytes);
    // Read at once, since CloseHandle and DeleteFileW may change it; it matters only when the
    // write failed.
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (!done) {
        DeleteFileW(path.wstring().c_str());
        return WriteCause(error);
    }
    return {};
}

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    const auto identity = [](const std::filesystem::path& p, BY_HANDLE_FILE_INFORMATION& info) {
        // No access rights are requested, as only the file's identity is read, and the backup flag
        // lets folders be opened too. A name that cannot be opened makes the whole comparison
        // false.
        HANDLE h = CreateFileW(p.wstring().c_str(), 0,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        const bool got = GetFileInformationByHandle(h, &info) != 0;
        CloseHandle(h);
        return got;
    };
    BY_HANDLE_FILE_INFORMATION ia{}, ib{};
    return identity(a, ia) && identity(b, ib) &&
           ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber &&
           ia.nFileIndexHigh == ib.nFileIndexHigh && ia.nFileIndexLow == ib.nFileIndexLow;
}

}  // namespace vorpex::authoring
