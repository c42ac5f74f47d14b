// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tests/support/FileHold.h"

namespace vorpex::testing {

FileHold::FileHold(const std::filesystem::path& path, As as) {
    const int fd = ::open(path.c_str(), as == As::Writer ? O_RDWR : O_RDONLY);
    handle_ = fd;
    // LOCK_NB makes a conflicting lock fail at once instead of waiting, which leaves held_ false.
    held_ = fd >= 0 && ::flock(fd, (as == As::Writer ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
}

FileHold::~FileHold() {
    // Tests the descriptor, not held_: it is open even when the lock was refused.
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

}  // namespace vorpex::testing
