// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "authoring/FileCause.h"
#include "authoring/OutputFile.h"

namespace vorpex::authoring {

struct OutputFile::Handle {
    int fd = -1;
    bool ownFd = true;      // false for standard output, which stays open
    std::string temporary;  // empty when the output is written directly
    std::filesystem::path target;
    std::size_t written = 0;
};

void OutputFile::HandleFree::operator()(Handle* handle) const {
    delete handle;
}

namespace {

// A failed write's cause, as the tools name causes; the output's own words where the
// shared ones would mislead (a missing name here is a missing folder).
std::string WriteCause(int error) {
    if (error == EACCES || error == EPERM) return "нет прав на запись";
    if (error == ENOENT) return "нет такой папки";
    return CauseOf({error, std::generic_category()});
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

mode_t NewFileMode() {
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string OutputFile::Open() {
    handle_.reset(new Handle());
    Handle& h = *handle_;
    if (path_ == "-") {
        h.fd = STDOUT_FILENO;
        h.ownFd = false;
        return {};
    }
    h.target = path_;
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::error_code error;
        std::filesystem::path resolved = std::filesystem::canonical(path_, error);
        if (!error) h.target = std::move(resolved);
    }
    const bool exists = ::stat(h.target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return "это папка";
    if (exists && !S_ISREG(st.st_mode)) {
        h.fd = ::open(h.target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        return h.fd < 0 ? WriteCause(errno) : std::string();
    }
    const std::filesystem::path folder =
        h.target.has_parent_path() ? h.target.parent_path() : std::filesystem::path(".");
    std::string temporary = (folder / ("." + h.target.filename().string() + ".XXXXXX")).string();
    h.fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (h.fd < 0) return WriteCause(errno);
    h.temporary = std::move(temporary);
    // The permission bits only: a set-user-ID bit must not come back on a file we own.
    const mode_t mode = exists ? st.st_mode & 0777 : NewFileMode();
    if (exists && ::fchown(h.fd, st.st_uid, st.st_gid) != 0) {
        // Only root may give a file away; anyone else keeps it as their own.
    }
    return ::fchmod(h.fd, mode) == 0 ? std::string() : WriteCause(errno);
}

std::string OutputFile::Write(std::string_view bytes) {
    Handle& h = *handle_;
    if (!WriteAll(h.fd, bytes)) return WriteCause(errno);
#if defined(__linux__)
    // The disk starts on each block now, so that the sync before the rename finds it done.
    if (!h.temporary.empty()) {
        ::sync_file_range(h.fd, static_cast<off_t>(h.written), static_cast<off_t>(bytes.size()),
                          SYNC_FILE_RANGE_WRITE);
    }
#endif
    h.written += bytes.size();
    return {};
}

std::string OutputFile::Close(bool keep) {
    const auto h = std::move(handle_);
    if (!h) return {};
    std::string failure;
    // On the disk before it takes the old file's place, so that a crash leaves one of them.
    if (keep && !h->temporary.empty() && ::fsync(h->fd) != 0) failure = WriteCause(errno);
    if (h->ownFd && h->fd >= 0 && ::close(h->fd) != 0 && keep && failure.empty()) {
        failure = WriteCause(errno);
    }
    if (h->temporary.empty()) return failure;
    if (keep && failure.empty() && ::rename(h->temporary.c_str(), h->target.c_str()) == 0) {
        return {};
    }
    if (keep && failure.empty()) failure = WriteCause(errno);
    ::unlink(h->temporary.c_str());
    return failure;
}

std::string CreateNewFile(const std::filesystem::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? "файл уже есть" : WriteCause(errno);
    bool done = WriteAll(fd, bytes);
    int error = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        error = errno;
    }
    if (!done) {
        ::unlink(path.c_str());
        return WriteCause(error);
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
