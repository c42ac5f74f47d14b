// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vorpex::platform {

// What tells one version of a file from another without reading it: a file replaced by
// a rename or changed in place gets another stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct RegularFileRead {
    enum class Status {
        Missing,    // nothing there
        Refused,    // not a regular file, larger than allowed, or not readable
        Unchanged,  // the stamp is the one given: not read again
        Read,
    };
    Status status = Status::Missing;
    std::string bytes;  // when Read
    FileStamp stamp;    // when Read or Unchanged
};

// Reads a regular file whole when it holds at most maxBytes. Never waits: a FIFO, a
// device or a socket is refused as soon as it is opened, whatever a link to it is
// called. When the file's stamp is `known`, it is not read again.
RegularFileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                const std::optional<FileStamp>& known = std::nullopt);

// The stamp of the file at the path, following links; nothing when it cannot be had.
std::optional<FileStamp> StampOfFile(const std::filesystem::path& path);

}  // namespace vorpex::platform
