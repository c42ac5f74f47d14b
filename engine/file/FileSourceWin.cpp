// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <utility>

#include "engine/file/FileErrors.h"
#include "engine/file/FileSource.h"

namespace vorpex {

namespace {

class WinFileSource : public FileSource {
  public:
    WinFileSource(std::filesystem::path path, HANDLE file, std::uint64_t size)
        : path_(std::move(path)), file_(file), size_(size) {}
    WinFileSource(const WinFileSource&) = delete;
    WinFileSource& operator=(const WinFileSource&) = delete;
    ~WinFileSource() override { ::CloseHandle(file_); }

    std::uint64_t Size() const override { return size_; }

    std::size_t Read(char* to, std::size_t n) override {
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(n, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(file_, to, want, &got, nullptr)) ThrowCannotOpenFile(path_);
        return got;
    }

  private:
    std::filesystem::path path_;
    HANDLE file_;
    std::uint64_t size_;
};

}  // namespace

std::unique_ptr<FileSource> OpenFileSource(const std::filesystem::path& path) {
    // Sharing read only: other readers may open it, no one may open it for writing
    // while we read, and a file someone already has open for writing fails to open.
    // A directory does not open without FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE file =
        ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) ThrowCannotOpenFile(path);
    LARGE_INTEGER size{};
    if (::GetFileType(file) != FILE_TYPE_DISK || !::GetFileSizeEx(file, &size) ||
        size.QuadPart < 0) {
        ::CloseHandle(file);
        ThrowCannotOpenFile(path);
    }
    return std::make_unique<WinFileSource>(path, file, static_cast<std::uint64_t>(size.QuadPart));
}

}  // namespace vorpex
