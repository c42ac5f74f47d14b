#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "RawBuffer.h"

namespace vorpex {

// A growing array of 32-bit offsets. It lives in a RawBuffer so that growing a large
// one moves its pages instead of copying them and leaves no doubled peak behind.
class OffsetList {
  public:
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }

    std::uint32_t operator[](std::size_t i) const {
        std::uint32_t v;
        std::memcpy(&v, buffer_.Data() + i * sizeof v, sizeof v);
        return v;
    }
    std::uint32_t Back() const { return (*this)[size_ - 1]; }

    void PushBack(std::uint32_t v) {
        if (size_ == Capacity()) Reserve(size_ < 1024 ? 1024 : size_ * 2);
        std::memcpy(buffer_.Data() + size_ * sizeof v, &v, sizeof v);
        ++size_;
        buffer_.SetUsed(size_ * sizeof v);
    }

    void Reserve(std::size_t entries) {
        if (entries > Capacity()) buffer_.Grow(entries * sizeof(std::uint32_t));
    }

  private:
    std::size_t Capacity() const { return buffer_.Capacity() / sizeof(std::uint32_t); }

    RawBuffer buffer_;  // a copy keeps only the used part, so capacity comes from here
    std::size_t size_ = 0;
};

}  // namespace vorpex
