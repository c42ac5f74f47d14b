#pragma once

#include <cstddef>
#include <cstdint>

#include "BlankLines.h"
#include "PodList.h"
#include "RawBuffer.h"
#include "TestText.h"

namespace vorpex {

// Turns raw file bytes into a TestText in one pass, piece by piece as they are read:
// each piece is placed at ReadPtr(), where it stays, and is indexed while it is still in
// the cache. The bytes are never moved; each line is known by where its break begins.
class LineSplitter {
  public:
    // Room for `expected` raw bytes without growing.
    explicit LineSplitter(std::size_t expected);

    char* ReadPtr() { return buffer_.Data() + read_; }
    std::size_t Space() const { return buffer_.Capacity() - read_; }
    void Grow(std::size_t expected);

    // Takes the n bytes just placed at ReadPtr(). Throws TestFileError once the raw
    // bytes taken in all exceed TestText::kMaxBytes.
    void Feed(std::size_t n);

    // A NUL byte was seen: nothing after it belongs to the text.
    bool Ended() const { return ended_; }

    TestText Finish() &&;

    struct BlockIndexer;

  private:
    void SplitBlocks();
    // Where the index of `blocks` more blocks goes, and the state it starts from.
    BlockIndexer Indexer(std::size_t blocks);
    void Indexed(const BlockIndexer& ix);
    void SizeLists();

    RawBuffer buffer_;
    OffsetList ends_;
    BlankLines::Words blankWords_;
    std::size_t expected_;     // the size of the text, as far as it is known
    std::size_t read_ = 0;     // bytes placed in the buffer
    std::size_t split_ = 0;    // bytes indexed, whole blocks until the end
    std::size_t textEnd_ = 0;  // where the text stops, once Ended()
    // Bit 0 of each: what the byte just before split_ was.
    std::uint64_t afterCr_ = 0;
    std::uint64_t atLineStart_ = 1;  // a break, or the start of the text
    // The blank-line flags not yet stored as a whole word: the low blankBitsUsed_ bits.
    std::uint64_t blankBits_ = 0;
    unsigned blankBitsUsed_ = 0;
    bool ended_ = false;
    bool sized_ = false;
};

}  // namespace vorpex
