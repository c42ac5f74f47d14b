// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/settings/FileLock.h"

namespace vorpex::platform {

std::intptr_t FileLock::Open(const std::filesystem::path& file) {
    // Not through a link, and never waiting on a FIFO put in its place.
    const int fd = ::open(file.c_str(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) return kNone;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return kNone;
    }
    return fd;
}

bool FileLock::RemoveOther(const std::filesystem::path& file) {
    // Only the entry goes: never what a link points at, never a folder's contents.
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return false;
    return ::unlink(file.c_str()) == 0;
}

FileLock::Attempt FileLock::TryLock(std::intptr_t handle) {
    for (;;) {
        if (::flock(static_cast<int>(handle), LOCK_EX | LOCK_NB) == 0) return Attempt::Locked;
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return Attempt::Busy;
        // A file system without locks: nothing could keep the other copies out.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) return Attempt::Locked;
        return Attempt::Failed;
    }
}

void FileLock::Close(std::intptr_t handle) {
    ::close(static_cast<int>(handle));
}

}  // namespace vorpex::platform
