// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/storage/RawBuffer.h"

namespace vorpex {

// A growing array of plain integers. It lives in a RawBuffer so that growing a large one
// moves its pages instead of copying them and leaves no doubled peak behind.
template <typename T>
class PodList {
    static_assert(std::is_integral_v<T>);

  public:
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    T operator[](std::size_t i) const { return Items()[i]; }
    T Back() const { return Items()[size_ - 1]; }

    // Where up to n more entries may be written; Added() then says how many were.
    T* Room(std::size_t n) {
        if (Capacity() - size_ < n) Reserve(std::max(size_ + n, size_ < 512 ? 1024 : size_ * 2));
        return Items() + size_;
    }
    void Added(std::size_t n) {
        size_ += n;
        buffer_.SetUsed(size_ * sizeof(T));
    }

    void Reserve(std::size_t entries) {
        if (entries > Capacity()) buffer_.Grow(entries * sizeof(T));
    }

  private:
    std::size_t Capacity() const { return buffer_.Capacity() / sizeof(T); }
    // The buffer comes from operator new or a fresh mapping, so it may hold the entries.
    T* Items() { return reinterpret_cast<T*>(buffer_.Data()); }
    const T* Items() const { return reinterpret_cast<const T*>(buffer_.Data()); }

    RawBuffer buffer_;  // a copy keeps only the used part, so capacity comes from here
    std::size_t size_ = 0;
};

}  // namespace vorpex
