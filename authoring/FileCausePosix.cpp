// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "authoring/FileCause.h"
#include "authoring/FileCauseOs.h"

#if defined(__linux__)
#include <sys/file.h>
#endif

namespace vorpex::authoring {

// Finds what stops a file from being read on POSIX by opening it and then questioning the open
// descriptor, so that the later checks all concern the same file. The first obstacle found gives
// the answer, and an empty string means none was found. SystemCause adds nothing here, which sends
// CauseOf straight to its portable names.
std::string SystemCause(const std::error_code&) {
    return {};  // errno is what the portable names are made of
}

std::string WhyUnreadable(const std::filesystem::path& path, std::uint64_t capacity) {
    // As the reader opens it: never waiting for a FIFO's writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Copied at once, because later library calls may change errno.
        const int error = errno;
        if (error == EACCES) return "нет прав на чтение";
        return CauseOf({error, std::generic_category()});
    }
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0) {
        why = CauseOf({errno, std::generic_category()});
    } else if (S_ISDIR(st.st_mode)) {
        why = "это папка";
    } else if (!S_ISREG(st.st_mode)) {
        why = "это не обычный файл, а устройство или канал";
    } else if (static_cast<std::uint64_t>(st.st_size) > capacity) {
        // A file of exactly `capacity` bytes passes. The shift turns bytes into whole MiB,
        // rounding down: 16777216 gives 16.
        why = "файл больше " + std::to_string(capacity >> 20) + " МиБ";
    }
#if defined(__linux__)
    else if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Only a lock held elsewhere counts; a `flock` that fails for another reason leaves `why`
        // empty. Closing the descriptor gives up the shared lock when it was obtained.
        why = "файл открыт на запись другой программой";
    }
#endif
    ::close(fd);
    return why;
}

}  // namespace vorpex::authoring
