// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/records/RecordFolder.h"

namespace vorpex::platform::os {

namespace {

FolderFault FaultOf(int error) {
    switch (error) {
        case ENOENT:
            return FolderFault::Missing;
        case ENOTDIR:
            return FolderFault::NotAFolder;
        case EACCES:
        case EPERM:
            return FolderFault::Denied;
        case EROFS:
            return FolderFault::ReadOnly;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FolderFault::Full;
        default:
            return FolderFault::Other;
    }
}

[[noreturn]] void Fail(const std::filesystem::path& folder, int error) {
    throw FolderWriteError(FaultOf(error), folder, error);
}

// Writes all of it; the error number, or 0.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Renames without replacing: 0, EEXIST when the name is taken, or the error.
int RenameNew(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    // File systems without that flag (some network shares): a hard link fails on a taken
    // name as well.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return errno;
    // Nor links: hold the name with an empty file of our own and rename over that.
    const int held = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (held < 0) return errno;
    ::close(held);
    if (::rename(from.c_str(), to.c_str()) == 0) return 0;
    const int error = errno;
    ::unlink(to.c_str());
    return error;
}

}  // namespace

void CheckFolder(const std::filesystem::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) Fail(folder, errno);
    if (!S_ISDIR(info.st_mode)) Fail(folder, ENOTDIR);
}

std::filesystem::path WriteTemporary(const std::filesystem::path& folder, std::string_view stem,
                                     std::string_view bytes) {
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = RandomNameIn(folder, ".", stem, ".tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) Fail(folder, errno);
    }
    int error = WriteAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // Network file systems may tell of a failed write only here.
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        Fail(folder, error);
    }
    return temporary;
}

bool RenameToNew(const std::filesystem::path& from, const std::filesystem::path& to,
                 const std::filesystem::path& folder) {
    const int error = RenameNew(from, to);
    if (error == 0) return true;
    if (error == EEXIST) return false;
    ::unlink(from.c_str());
    Fail(folder, error);
}

void SyncFolder(const std::filesystem::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void Remove(const std::filesystem::path& file) {
    ::unlink(file.c_str());
}

}  // namespace vorpex::platform::os
