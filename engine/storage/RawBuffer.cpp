// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/storage/RawBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vorpex {

namespace {

#if defined(__linux__)
// Below this the heap is as good; above it a mapping can be moved by mremap and backed
// by huge pages, which matters for the zeroing and fault cost of a 100 MB test.
constexpr std::size_t kMapThreshold = std::size_t{1} << 20;
// Mappings start on a huge-page boundary so that every whole huge page of them can be
// one, and end on a small page, so that the last partial one costs only what it holds.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = std::size_t{4} << 10;

std::size_t MappedLength(std::size_t bytes) {
    return (bytes + kPage - 1) & ~(kPage - 1);
}

char* MapBytes(std::size_t bytes) {
    const std::size_t length = MappedLength(bytes);
    void* p = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    char* const start = static_cast<char*>(p);
    const std::size_t lead =
        (kHugePage - reinterpret_cast<std::uintptr_t>(start) % kHugePage) % kHugePage;
    if (lead != 0) ::munmap(start, lead);
    ::munmap(start + lead + length, kHugePage - lead);
    char* const aligned = start + lead;
#if defined(MADV_HUGEPAGE)
    ::madvise(aligned, length, MADV_HUGEPAGE);  // only a hint
#endif
    return aligned;
}
#endif

}  // namespace

RawBuffer::RawBuffer(std::size_t capacity) : capacity_(capacity) {
    if (capacity == 0) return;
#if defined(__linux__)
    if (capacity >= kMapThreshold) {
        data_ = MapBytes(capacity);
        mapped_ = true;
        return;
    }
#endif
    // Plain operator new: the bytes may hold offsets as well as text.
    data_ = static_cast<char*>(::operator new(capacity));
}

RawBuffer::RawBuffer(const RawBuffer& other) : RawBuffer(other.used_) {
    if (other.used_ != 0) std::memcpy(data_, other.data_, other.used_);
    used_ = other.used_;
}

RawBuffer& RawBuffer::operator=(const RawBuffer& other) {
    if (this != &other) *this = RawBuffer(other);
    return *this;
}

RawBuffer::RawBuffer(RawBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      used_(std::exchange(other.used_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

RawBuffer& RawBuffer::operator=(RawBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        capacity_ = std::exchange(other.capacity_, 0);
        used_ = std::exchange(other.used_, 0);
        mapped_ = std::exchange(other.mapped_, false);
    }
    return *this;
}

RawBuffer::~RawBuffer() {
    Release();
}

void RawBuffer::Release() noexcept {
    if (data_ == nullptr) return;
#if defined(__linux__)
    if (mapped_) {
        ::munmap(data_, MappedLength(capacity_));
        data_ = nullptr;
        return;
    }
#endif
    ::operator delete(data_);
    data_ = nullptr;
}

void RawBuffer::Grow(std::size_t capacity) {
    if (capacity <= capacity_) return;
#if defined(__linux__)
    if (mapped_) {
        void* p = ::mremap(data_, MappedLength(capacity_), MappedLength(capacity), MREMAP_MAYMOVE);
        if (p == MAP_FAILED) throw std::bad_alloc();
        data_ = static_cast<char*>(p);
        capacity_ = capacity;
        return;
    }
#endif
    RawBuffer bigger(capacity);
    if (used_ != 0) std::memcpy(bigger.data_, data_, std::min(used_, capacity_));
    bigger.used_ = used_;
    *this = std::move(bigger);
}

}  // namespace vorpex
