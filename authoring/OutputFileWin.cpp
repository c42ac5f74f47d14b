// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "authoring/OutputFile.h"

namespace vorpex::authoring {

namespace {

std::string Cause(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return "нет прав на запись";
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return "нет места на диске";
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND:
        case ERROR_INVALID_NAME:
            return "нет такой папки";
        case ERROR_WRITE_PROTECT:
            return "диск только для чтения";
        default:
            return "ошибка записи: " + std::to_string(error);
    }
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 24));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

std::string WriteHandle(HANDLE file, std::string_view start, std::string_view bytes) {
    return WriteAll(file, start) && WriteAll(file, bytes) ? std::string() : Cause(GetLastError());
}

}  // namespace

std::string WriteOutput(const std::filesystem::path& path, std::string_view bytes,
                        std::string_view start) {
    if (path == "-") {
        std::fflush(stdout);
        return WriteHandle(GetStdHandle(STD_OUTPUT_HANDLE), start, bytes);
    }
    const std::wstring name = path.wstring();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return "это папка";
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // A device (NUL, CON, a pipe) is written as it is.
        HANDLE existing =
            CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (existing != INVALID_HANDLE_VALUE) {
            if (GetFileType(existing) != FILE_TYPE_DISK) {
                std::string failure = WriteHandle(existing, start, bytes);
                CloseHandle(existing);
                return failure;
            }
            CloseHandle(existing);
        }
    }

    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(L".");
    std::random_device random;
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary =
            (folder / (path.filename().wstring() + L"." + std::to_wstring(random()) + L".tmp"))
                .wstring();
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (file == INVALID_HANDLE_VALUE) return Cause(GetLastError());
    bool done = WriteAll(file, start) && WriteAll(file, bytes);
    DWORD error = GetLastError();
    CloseHandle(file);
    if (done && !MoveFileExW(temporary.c_str(), name.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        done = false;
        error = GetLastError();
    }
    if (!done) {
        DeleteFileW(temporary.c_str());
        return Cause(error);
    }
    return {};
}

std::string CreateNewFile(const std::filesystem::path& path, std::string_view bytes) {
    HANDLE file = CreateFileW(path.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_FILE_EXISTS ? "файл уже есть" : Cause(GetLastError());
    }
    const bool done = WriteAll(file, bytes);
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (!done) {
        DeleteFileW(path.wstring().c_str());
        return Cause(error);
    }
    return {};
}

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    const auto identity = [](const std::filesystem::path& p, BY_HANDLE_FILE_INFORMATION& info) {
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
