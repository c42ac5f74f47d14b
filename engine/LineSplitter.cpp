#include "LineSplitter.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "ByteScan.h"
#include "FileErrors.h"

namespace vorpex {

LineSplitter::LineSplitter(std::size_t expected) : buffer_(expected + kLead) {
    starts_.PushBack(0);
}

void LineSplitter::Grow(std::size_t expected) {
    buffer_.SetUsed(written_);
    buffer_.Grow(expected + kLead);
}

void LineSplitter::Feed(std::size_t n) {
    if (ended_ || n == 0) return;
    if (n > TestText::kMaxBytes - taken_) ThrowTextExceedsCapacity();
    taken_ += n;

    const char* q = ReadPtr();
    const char* end = q + n;
    if (const void* nul = std::memchr(q, '\0', n)) {
        end = static_cast<const char*>(nul);
        ended_ = true;
    }
    if (pendingCr_ && q < end) {
        pendingCr_ = false;
        if (*q == '\n') ++q;
    }
    q = FeedBlocks(q, end);
    // The last few bytes, one at a time.
    while (q < end) {
        const char* br = q;
        while (br < end && *br != '\r' && *br != '\n') ++br;
        Append(q, static_cast<std::size_t>(br - q));
        if (br == end) break;
        EndLine();
        q = br + 1;
        if (*br == '\r') {
            if (q == end) {
                pendingCr_ = true;
                break;
            }
            if (*q == '\n') ++q;
        }
    }
}

// The bulk of a piece, 64 bytes at a time: one mask of the breaks per block, then each
// line piece in it moved down and each break closing a line. The state stays in locals,
// since every byte stored may alias the members. Stops 128 bytes short of the end so
// that every piece may be moved with one whole 64-byte copy.
const char* LineSplitter::FeedBlocks(const char* q, const char* end) {
    static_assert(kLead >= 64, "a piece is moved with a 64-byte copy");
    char* const base = buffer_.Data();
    std::size_t written = written_;
    std::size_t lineStart = lineStart_;
    while (end - q >= 128) {
        const char* const block = q;
        const char* const blockEnd = q + 64;
        std::uint64_t breaks = BreakMask64(block);
        auto line = static_cast<std::uint32_t>(starts_.Size() - 1);
        std::uint32_t* const startsBegin = starts_.Room(64);
        std::uint32_t* const blanksBegin = blanks_.Room(64);
        std::uint32_t* starts = startsBegin;
        std::uint32_t* blanks = blanksBegin;
        const auto moveDown = [&](const char* upTo) {
            // Whole: what lands past the piece is overwritten by the pieces after it,
            // and the lead keeps it all below q, on bytes already consumed.
            std::memcpy(base + written, q, 64);
            written += std::min(static_cast<std::size_t>(upTo - q),
                                TestText::kMaxLineLength - (written - lineStart));
        };
        for (;;) {
            if (breaks == 0) {
                moveDown(blockEnd);
                q = blockEnd;
                break;
            }
            const char* br = block + std::countr_zero(breaks);
            breaks &= breaks - 1;
            moveDown(br);
            *blanks = line;
            blanks += written == lineStart ? 1 : 0;
            *starts++ = static_cast<std::uint32_t>(written);
            lineStart = written;
            ++line;
            q = br + 1;
            if (*br == '\r' && *q == '\n') {  // q < end: the block is 128 short of it
                if (q < blockEnd) breaks &= breaks - 1;
                ++q;
            }
            if (q >= blockEnd) break;
        }
        starts_.Added(static_cast<std::size_t>(starts - startsBegin));
        blanks_.Added(static_cast<std::size_t>(blanks - blanksBegin));
    }
    written_ = written;
    lineStart_ = lineStart;
    return q;
}

// Moves a piece of the current line down to the end of the compacted text.
void LineSplitter::Append(const char* src, std::size_t length) {
    length = std::min(length, TestText::kMaxLineLength - (written_ - lineStart_));
    if (length != 0) std::memmove(buffer_.Data() + written_, src, length);
    written_ += length;
}

void LineSplitter::EndLine() {
    const auto line = static_cast<std::uint32_t>(starts_.Size() - 1);
    if (written_ == lineStart_) blanks_.PushBack(line);
    starts_.PushBack(static_cast<std::uint32_t>(written_));
    lineStart_ = written_;
}

TestText LineSplitter::Finish() && {
    // A final break opens no further line; text after the last break is a line.
    if (written_ > lineStart_) starts_.PushBack(static_cast<std::uint32_t>(written_));
    buffer_.SetUsed(written_);
    return TestText(std::move(buffer_), std::move(starts_), std::move(blanks_));
}

}  // namespace vorpex
