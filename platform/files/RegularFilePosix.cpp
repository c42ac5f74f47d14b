// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files/BoundedRead.h"
#include "platform/files/RegularFile.h"

namespace vorpex::platform {
namespace {

// Reads a file through a single descriptor: open it, check its type and size, compare its stamp,
// and only then read the bytes. Stamp and bytes come from the same open file, so a rename over the
// path in between cannot mix two files. StampOfFile asks by path without opening anything, but
// builds its result with the same StampOf, so the two can be compared.
FileStamp StampOf(const struct stat& st) {
    // Times are folded into nanoseconds: 2 s and 5 ns become 2000000005. The change time also
    // shows a rewrite whose modification time was set back afterwards.
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
            static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // A copy would close the same number twice, the second time perhaps after it was given to
    // another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

RegularFileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                const std::optional<FileStamp>& known) {
    using Status = RegularFileRead::Status;
    // O_NONBLOCK: opening a FIFO or a device must not wait for its other end; both are
    // refused below, and a regular file reads the same with it.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        // ENOTDIR means that a parent in the path is not a folder, so nothing can exist under it
        // either.
        return {errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Refused, {}, {}};
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        return {Status::Refused, {}, {}};
    }
    // Taken before the read, so that a change made during it can still show as a different stamp
    // on the next call.
    const FileStamp stamp = StampOf(st);
    if (known && *known == stamp) return {Status::Unchanged, {}, stamp};

    auto bytes = ReadToEnd(static_cast<std::size_t>(st.st_size), maxBytes,
                           [&fd](char* to, std::size_t n) -> long long {
                               // A signal may interrupt the read before any byte arrives; that is
                               // no failure, so the call is repeated. End of file (0) and other
                               // errors (-1) are passed on.
                               for (;;) {
                                   const ssize_t got = ::read(fd.Get(), to, n);
                                   if (got >= 0 || errno != EINTR) return got;
                               }
                           });
    if (!bytes) return {Status::Refused, {}, {}};
    return {Status::Read, std::move(*bytes), stamp};
}

std::optional<FileStamp> StampOfFile(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return StampOf(st);
}

}  // namespace vorpex::platform
