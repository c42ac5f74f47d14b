// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <condition_variable>
#include <mutex>
#include <utility>

namespace vorpex::authoring {

// One place between two threads: one gives things, the other takes them, each swapped in
// and out so that the room of a thing taken comes back to the giver with the next.
template <typename T>
class Handoff {
  public:
    // Waits until the place is free, then leaves `thing` there and takes back what was.
    void Give(T& thing) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return !full_; });
            std::swap(thing, place_);
            full_ = true;
        }
        changed_.notify_all();
    }
    // Waits for a thing and swaps it into `thing`; false once Close() was called and
    // everything given has been taken.
    bool Take(T& thing) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return full_ || closed_; });
            if (!full_) return false;
            std::swap(thing, place_);
            full_ = false;
        }
        changed_.notify_all();
        return true;
    }
    void Close() {
        {
            const std::lock_guard lock(mutex_);
            closed_ = true;
        }
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    T place_{};
    bool full_ = false;
    bool closed_ = false;
};

}  // namespace vorpex::authoring
