// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace vorpex::platform {

// An exclusive advisory lock on a file kept only for locking, held while the object
// lives (and never longer than the process). It keeps out whoever locks the same file,
// nobody else. Where the file system has no locks at all, it is granted at once and
// keeps out nobody.
class FileLock {
  public:
    // Creates the file when missing and waits at most `wait` for the lock. Nothing when
    // it is held elsewhere all that time. Something else in the file's place (a link, a
    // FIFO) is replaced by a file of our own; when no file can be had there (a folder of
    // that name, a folder we may not write in) or the system will not lock it, the lock
    // is granted holding nothing, as on a file system without locks: a lock file is ours
    // alone, and its trouble must never keep what it guards from being done.
    static std::optional<FileLock> Acquire(const std::filesystem::path& file,
                                           std::chrono::milliseconds wait);

    FileLock(FileLock&& other) noexcept : handle_(other.handle_) { other.handle_ = kNone; }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

  private:
    static constexpr std::intptr_t kNone = -1;
    enum class Attempt { Locked, Busy, Failed };

    explicit FileLock(std::intptr_t handle) : handle_(handle) {}

    // The system's part, one file for each system.
    static std::intptr_t Open(const std::filesystem::path& file);  // kNone on failure
    // Removes what stands in the file's place unless it is a regular file or a folder;
    // true when it did.
    static bool RemoveOther(const std::filesystem::path& file);
    static Attempt TryLock(std::intptr_t handle);
    static void Close(std::intptr_t handle);

    std::intptr_t handle_;  // the open lock file
};

}  // namespace vorpex::platform
