// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace vorpex {

// Uninitialised bytes that can grow without losing what they hold. Large buffers are
// mapped directly from the system (with a hint for huge pages where there is one), so
// a growing buffer is moved rather than copied and pages never touched cost nothing.
class RawBuffer {
  public:
    RawBuffer() = default;
    explicit RawBuffer(std::size_t capacity);
    RawBuffer(const RawBuffer& other);
    RawBuffer& operator=(const RawBuffer& other);
    RawBuffer(RawBuffer&& other) noexcept;
    RawBuffer& operator=(RawBuffer&& other) noexcept;
    ~RawBuffer();

    char* Data() { return data_; }
    const char* Data() const { return data_; }
    std::size_t Capacity() const { return capacity_; }
    std::size_t Used() const { return used_; }
    void SetUsed(std::size_t used) { used_ = used; }

    // Keeps the first Used() bytes; the rest of the new room is uninitialised.
    void Grow(std::size_t capacity);

  private:
    void Release() noexcept;

    char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;  // the bytes a copy has to keep
    bool mapped_ = false;
};

}  // namespace vorpex
