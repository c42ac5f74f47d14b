#include "LineSplitter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "ByteScan.h"
#include "FileErrors.h"

namespace vorpex {

LineSplitter::LineSplitter(std::size_t capacity) : buffer_(capacity) {
    starts_.PushBack(0);
}

void LineSplitter::Grow(std::size_t capacity) {
    buffer_.SetUsed(written_);
    buffer_.Grow(capacity);
}

void LineSplitter::Feed(std::size_t n) {
    if (ended_ || n == 0) return;
    if (n > TestText::kMaxBytes - taken_) ThrowTextExceedsCapacity();
    taken_ += n;

    const char* q = WritePtr();
    const char* end = q + n;
    if (const void* nul = std::memchr(q, '\0', n)) {
        end = static_cast<const char*>(nul);
        ended_ = true;
    }
    if (pendingCr_ && q < end) {
        pendingCr_ = false;
        if (*q == '\n') ++q;
    }
    while (q < end) {
        const char* br = FindLineBreak(q, end);
        Append(q, static_cast<std::size_t>(br - q), end);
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

// Moves a piece of the current line down to the write position. Everything from src on
// is still unread, so nothing may be written at or beyond src + length.
void LineSplitter::Append(const char* src, std::size_t length, const char* srcEnd) {
    const std::size_t lineLength = written_ - lineStart_;
    length = std::min(length, TestText::kMaxLineLength - lineLength);
    char* dst = WritePtr();
    if (dst != src && length != 0) {
        // Whole 16-byte moves are safe once the gap is that wide: each one writes only
        // below the bytes it has just read.
        const std::size_t rounded = (length + 15) & ~std::size_t{15};
        if (src - dst >= 16 && static_cast<std::size_t>(srcEnd - src) >= rounded) {
            for (std::size_t i = 0; i < length; i += 16) std::memcpy(dst + i, src + i, 16);
        } else {
            std::memmove(dst, src, length);
        }
    }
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
