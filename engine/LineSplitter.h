#pragma once

#include <cstddef>

#include "OffsetList.h"
#include "RawBuffer.h"
#include "TestText.h"

namespace vorpex {

// Turns raw file bytes into a TestText in one pass, piece by piece as they are read:
// each piece is placed at WritePtr(), in the same buffer the finished lines go to, and
// is compacted there while it is still in the cache.
class LineSplitter {
  public:
    explicit LineSplitter(std::size_t capacity);

    char* WritePtr() { return buffer_.Data() + written_; }
    std::size_t Space() const { return buffer_.Capacity() - written_; }
    void Grow(std::size_t capacity);

    // Takes the n bytes just placed at WritePtr(). Throws TestFileError once the raw
    // bytes taken in all exceed TestText::kMaxBytes.
    void Feed(std::size_t n);

    // A NUL byte was seen: nothing after it belongs to the text.
    bool Ended() const { return ended_; }

    TestText Finish() &&;

  private:
    void Append(const char* src, std::size_t length, const char* srcEnd);
    void EndLine();

    RawBuffer buffer_;
    OffsetList starts_;
    OffsetList blanks_;
    std::size_t written_ = 0;
    std::size_t lineStart_ = 0;
    std::size_t taken_ = 0;
    bool pendingCr_ = false;  // the last piece ended in CR: an LF next is part of that break
    bool ended_ = false;
};

}  // namespace vorpex
