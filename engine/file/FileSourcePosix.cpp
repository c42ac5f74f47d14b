// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/file/FileErrors.h"
#include "engine/file/FileSource.h"

#if defined(__linux__)
#include <sys/file.h>
#endif

namespace vorpex {

namespace {

class PosixFileSource : public FileSource {
  public:
    PosixFileSource(std::filesystem::path path, int fd, std::uint64_t size)
        : path_(std::move(path)), fd_(fd), size_(size) {}
    PosixFileSource(const PosixFileSource&) = delete;
    PosixFileSource& operator=(const PosixFileSource&) = delete;
    ~PosixFileSource() override { ::close(fd_); }  // also drops the lock

    std::uint64_t Size() const override { return size_; }

    std::size_t Read(char* to, std::size_t n) override {
        for (;;) {
            const ssize_t got = ::read(fd_, to, n);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) ThrowCannotOpenFile(path_);
        }
    }

  private:
    std::filesystem::path path_;
    int fd_;
    std::uint64_t size_;
};

// Locks on POSIX systems are advisory, so "no writer while we read" cannot be enforced.
// The closest honest equivalent on Linux: hold a shared flock while reading, and refuse
// the file while another process holds an exclusive one, as a writer that cares would.
bool LockedByWriter(int fd) {
#if defined(__linux__)
    for (;;) {
        if (::flock(fd, LOCK_SH | LOCK_NB) == 0) return false;
        if (errno == EWOULDBLOCK) return true;
        if (errno != EINTR) return false;  // no locks on this file system: read unlocked
    }
#else
    (void)fd;
    return false;
#endif
}

}  // namespace

std::unique_ptr<FileSource> OpenFileSource(const std::filesystem::path& path) {
    // O_NONBLOCK: opening a FIFO or a device must not wait for a peer; they are refused
    // below anyway, and a regular file reads the same with it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) ThrowCannotOpenFile(path);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || LockedByWriter(fd)) {
        ::close(fd);
        ThrowCannotOpenFile(path);
    }
    return std::make_unique<PosixFileSource>(path, fd, static_cast<std::uint64_t>(st.st_size));
}

}  // namespace vorpex
