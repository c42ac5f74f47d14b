// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/file/TestText.h"
#include "engine/storage/LineDirectory.h"
#include "engine/storage/RawBuffer.h"
#include "engine/text/EncodingDetector.h"

namespace vorpex {

// Turns raw file bytes into a TestText in one pass, piece by piece as they are read:
// each piece is placed at ReadPtr(), where it stays, and is counted while it is still in
// the cache. The bytes are never moved.
class LineSplitter {
  public:
    // Room for `expected` raw bytes without growing.
    explicit LineSplitter(std::size_t expected);

    char* ReadPtr() { return buffer_.Data() + read_; }
    std::size_t Space() const { return buffer_.Capacity() - TestText::kPadding - read_; }
    void Grow(std::size_t expected);

    // Takes the n bytes just placed at ReadPtr(). Throws TestFileError once the raw
    // bytes taken in all exceed TestText::kMaxBytes.
    void Feed(std::size_t n);

    // A NUL byte was seen: nothing after it belongs to the text.
    bool Ended() const { return ended_; }

    // The bytes taken so far, of which the first Settled() are surely the text's and final.
    const char* Data() const { return buffer_.Data(); }
    std::size_t Settled() const { return ended_ ? textEnd_ : split_; }

    // The text began with a UTF-8 byte-order mark, which was not fed.
    void MarkFound() { encoding_.MarkFound(); }

    TestText Finish() &&;

    // The running counts of the split, kept in registers while a run of blocks is split.
    struct Counter;

  private:
    void SplitBlocks();
    void SplitLastBlock(std::size_t length, bool entryWritten);
    void DetectUpTo(std::size_t end);

    RawBuffer buffer_;
    LineDirectory::Entries entries_;
    std::size_t read_ = 0;      // bytes placed in the buffer
    std::size_t split_ = 0;     // bytes counted, whole blocks until the end
    std::size_t textEnd_ = 0;   // where the text stops, once Ended()
    std::uint64_t lines_ = 0;   // line ends before split_
    std::uint64_t blanks_ = 0;  // blank-line ends before split_
    // Bit 0 of each: what the byte just before split_ was.
    std::uint64_t afterCr_ = 0;
    std::uint64_t atLineStart_ = 1;  // a break, or the start of the text
    bool ended_ = false;
    // The encoding is decided from the bytes as they are split. Plain ASCII between two
    // characters changes nothing, so the detector is fed only from the first block with
    // a byte from 0x80 up: a file of plain text is never read twice.
    EncodingDetector encoding_;
    bool sawHigh_ = false;
    std::size_t detected_ = 0;  // bytes of the text the detector has been given or spared
};

}  // namespace vorpex
