// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/FileLock.h"

#include <algorithm>
#include <thread>

namespace vorpex::platform {

// Opens the lock file and polls TryLock until it succeeds, fails or runs out of time. An empty
// optional means only that the lock stayed busy; a returned lock may hold kNone, and its
// destructor then does nothing.
std::optional<FileLock> FileLock::Acquire(const std::filesystem::path& file,
                                          std::chrono::milliseconds wait) {
    using namespace std::chrono_literals;
    FileLock lock(Open(file));
    if (lock.handle_ == kNone && RemoveOther(file)) lock.handle_ = Open(file);
    if (lock.handle_ == kNone) return lock;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    auto pause = 1ms;
    for (;;) {
        switch (TryLock(lock.handle_)) {
            case Attempt::Locked:
                return lock;
            case Attempt::Failed:
                Close(lock.handle_);
                // Cleared so that the destructor does not close the handle again.
                lock.handle_ = kNone;
                return lock;
            case Attempt::Busy:
                break;
        }
        const auto now = std::chrono::steady_clock::now();
        // Checked after a try, so a wait of 0 still makes one attempt.
        if (now >= deadline) return std::nullopt;
        // Pauses run 1, 2, 4, 8, 16, then 20 ms, each cut to the time left.
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, 20ms);
    }
}

FileLock::~FileLock() {
    if (handle_ != kNone) Close(handle_);  // also drops the lock
}

}  // namespace vorpex::platform
