// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "authoring/OutputFile.h"

namespace vorpex::authoring {

namespace {

std::string Cause(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "нет прав на запись";
        case ENOSPC:
        case EDQUOT:
            return "нет места на диске";
        case ENOENT:
        case ENOTDIR:
            return "нет такой папки";
        case EISDIR:
            return "это папка";
        case EROFS:
            return "диск только для чтения";
        default:
            return std::string("ошибка записи: ") + std::to_string(error);
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string WriteDirectly(const char* path, std::string_view start, std::string_view bytes) {
    const int fd = ::open(path, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Cause(errno);
    const bool written = WriteAll(fd, start) && WriteAll(fd, bytes);
    const int error = errno;
    if (::close(fd) != 0 && written) return Cause(errno);
    return written ? std::string() : Cause(error);
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string WriteOutput(const std::filesystem::path& path, std::string_view bytes,
                        std::string_view start) {
    if (path == "-") {
        return WriteAll(STDOUT_FILENO, start) && WriteAll(STDOUT_FILENO, bytes) ? std::string()
                                                                                : Cause(errno);
    }
    std::filesystem::path target = path;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code error;
        std::filesystem::path resolved = std::filesystem::canonical(path, error);
        if (!error) target = std::move(resolved);
    }
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return "это папка";
    if (exists && !S_ISREG(st.st_mode)) return WriteDirectly(target.c_str(), start, bytes);

    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Cause(errno);
    // The permission bits only: a set-user-ID bit must not come back on a file we own.
    const mode_t mode = exists ? st.st_mode & 0777 : NewFileMode();
    if (exists && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
        // Only root may give a file away; anyone else keeps it as their own.
    }
    bool done =
        ::fchmod(fd, mode) == 0 && WriteAll(fd, start) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        return Cause(error);
    }
    return {};
}

std::string CreateNewFile(const std::filesystem::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? "файл уже есть" : Cause(errno);
    bool done = WriteAll(fd, bytes);
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(path.c_str());
        return Cause(error);
    }
    return {};
}

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

}  // namespace vorpex::authoring
