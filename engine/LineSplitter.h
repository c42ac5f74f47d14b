#pragma once

#include <cstddef>

#include "OffsetList.h"
#include "RawBuffer.h"
#include "TestText.h"

namespace vorpex {

// Turns raw file bytes into a TestText in one pass, piece by piece as they are read:
// each piece is placed at ReadPtr(), in the same buffer the finished lines go to, and
// is compacted there while it is still in the cache.
class LineSplitter {
  public:
    // Room for `expected` raw bytes without growing.
    explicit LineSplitter(std::size_t expected);

    char* ReadPtr() { return buffer_.Data() + written_ + kLead; }
    std::size_t Space() const { return buffer_.Capacity() - written_ - kLead; }
    void Grow(std::size_t expected);

    // Takes the n bytes just placed at ReadPtr(). Throws TestFileError once the raw
    // bytes taken in all exceed TestText::kMaxBytes.
    void Feed(std::size_t n);

    // A NUL byte was seen: nothing after it belongs to the text.
    bool Ended() const { return ended_; }

    TestText Finish() &&;

  private:
    // Raw bytes go this far past the compacted lines, so that a line can be moved down
    // with whole 64-byte copies that land only on bytes already consumed.
    static constexpr std::size_t kLead = 64;

    void Append(const char* src, std::size_t length);
    void EndLine();
    const char* FeedBlocks(const char* q, const char* end);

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
