// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/files/BoundedRead.h"
#include "platform/files/RegularFile.h"

namespace vorpex::platform {
namespace {

// Reads a file through one handle: open, take the stamp, check it against the limit and the known
// one, then read. StampOf works on an open handle, so StampOfFile has to open the file too, and
// both go through OpenForReading. Handle closes the file on each way out, early returns included.
class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    HANDLE Get() const { return handle_; }

  private:
    HANDLE handle_;
};

// Joins the two halves of a FILETIME into one count of 100 ns ticks: high 1 and low 5 give
// 4294967301.
std::int64_t Ticks(const FILETIME& time) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(time.dwHighDateTime) << 32 |
                                     time.dwLowDateTime);
}

// Here `changed` carries the creation time, so a new file put under the old name can differ in it
// as well as in its index. Gives nothing when the system cannot describe the handle.
std::optional<FileStamp> StampOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) return std::nullopt;
    return FileStamp{info.dwVolumeSerialNumber,
                     static_cast<std::uint64_t>(info.nFileIndexHigh) << 32 | info.nFileIndexLow,
                     static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow,
                     Ticks(info.ftLastWriteTime), Ticks(info.ftCreationTime)};
}

HANDLE OpenForReading(const std::filesystem::path& path) {
    // The share flags let others write, rename or delete the file while it is open here; leaving
    // one out would make this open fail when someone already has the file open for that use.
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened, so it ends as Refused.
    return CreateFileW(path.c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

RegularFileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                const std::optional<FileStamp>& known) {
    using Status = RegularFileRead::Status;
    const Handle file(OpenForReading(path));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return {error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Status::Missing
                                                                               : Status::Refused,
                {},
                {}};
    }
    // Pipes and consoles are not of the disk type; they get no stamp, and the next check refuses
    // them before any read could wait.
    const auto stamp =
        GetFileType(file.Get()) == FILE_TYPE_DISK ? StampOf(file.Get()) : std::nullopt;
    if (!stamp || stamp->size > maxBytes) return {Status::Refused, {}, {}};
    if (known && *known == *stamp) return {Status::Unchanged, {}, *stamp};

    auto bytes = ReadToEnd(static_cast<std::size_t>(stamp->size), maxBytes,
                           [&file](char* to, std::size_t n) -> long long {
                               DWORD got = 0;
                               // At most 1 MiB goes into one call, which also keeps the count
                               // within a DWORD: a request for 3 MiB yields 1 MiB at most.
                               const auto wanted =
                                   static_cast<DWORD>(std::min<std::size_t>(n, 1 << 20));
                               if (!ReadFile(file.Get(), to, wanted, &got, nullptr)) return -1;
                               // Success with 0 bytes is the end of the file, distinct from the -1
                               // of a failed read.
                               return got;
                           });
    if (!bytes) return {Status::Refused, {}, {}};
    return {Status::Read, std::move(*bytes), *stamp};
}

std::optional<FileStamp> StampOfFile(const std::filesystem::path& path) {
    const Handle file(OpenForReading(path));
    if (file.Get() == INVALID_HANDLE_VALUE) return std::nullopt;
    return StampOf(file.Get());
}

}  // namespace vorpex::platform
