#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "RawBuffer.h"

namespace vorpex {

// A growing array of 32-bit offsets. It lives in a RawBuffer so that growing a large
// one moves its pages instead of copying them and leaves no doubled peak behind.
class OffsetList {
  public:
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    std::uint32_t operator[](std::size_t i) const { return Items()[i]; }
    std::uint32_t Back() const { return Items()[size_ - 1]; }

    void PushBack(std::uint32_t v) {
        *Room(1) = v;
        Added(1);
    }

    // Where up to n more entries may be written; Added() then says how many were.
    std::uint32_t* Room(std::size_t n) {
        if (Capacity() - size_ < n) Reserve(std::max(size_ + n, size_ < 512 ? 1024 : size_ * 2));
        return Items() + size_;
    }
    void Added(std::size_t n) {
        size_ += n;
        buffer_.SetUsed(size_ * sizeof(std::uint32_t));
    }

    void Reserve(std::size_t entries) {
        if (entries > Capacity()) buffer_.Grow(entries * sizeof(std::uint32_t));
    }

  private:
    std::size_t Capacity() const { return buffer_.Capacity() / sizeof(std::uint32_t); }
    // The buffer comes from operator new or a fresh mapping, so it may hold the entries.
    std::uint32_t* Items() { return reinterpret_cast<std::uint32_t*>(buffer_.Data()); }
    const std::uint32_t* Items() const {
        return reinterpret_cast<const std::uint32_t*>(buffer_.Data());
    }

    RawBuffer buffer_;  // a copy keeps only the used part, so capacity comes from here
    std::size_t size_ = 0;
};

}  // namespace vorpex
