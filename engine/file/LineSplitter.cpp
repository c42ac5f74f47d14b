// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file/LineSplitter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/file/FileErrors.h"
#include "engine/text/ByteScan.h"
#include "engine/text/LineMasks.h"

namespace vorpex {

namespace {

constexpr std::size_t kBlock = 64;
constexpr std::size_t kSpan = LineDirectory::kSpan;
static_assert(kSpan % kBlock == 0);

// Room for the directory of `bytes` of text, its totals and a partly filled last span.
std::size_t EntriesFor(std::size_t bytes) {
    return bytes / kSpan + 3;
}

}  // namespace

struct LineSplitter::Counter {
    std::uint64_t* entries;
    std::uint64_t lines;
    std::uint64_t blanks;
    std::uint64_t afterCr;
    std::uint64_t atLineStart;
    std::uint64_t high;  // the bytes from 0x80 up seen, bit i for byte i of some block

    // A span starts at `at`: the counts before it go to the directory.
    void AtBlock(std::size_t at) {
        if (at % kSpan == 0) *entries++ = LineDirectory::Entry(lines, blanks);
    }

    template <bool kWatchHigh = true>
    void Count(const BlockMasks& m) {
        const LineMasks l = LineMasksOf(m, afterCr, atLineStart);
        lines += static_cast<std::uint64_t>(std::popcount(l.ends));
        blanks += static_cast<std::uint64_t>(std::popcount(l.blankEnds));
        afterCr = m.cr >> 63;
        atLineStart = (m.cr | m.lf) >> 63;
        if constexpr (kWatchHigh) high |= m.high;
    }
};

namespace {

using Counter = LineSplitter::Counter;

// Counts the blocks from `at` to `stop`, up to the first that holds a NUL, whose span
// entry is written but which is left uncounted: returns where it stopped. Bytes from 0x80
// up are watched for only until the first is seen: the scan is leaner without.
template <BlockMasks (*Scan)(const char*), bool kWatchHigh>
inline std::size_t CountBlocks(Counter& counter, const char* base, std::size_t at,
                               std::size_t stop) {
    Counter local = counter;  // in registers, not behind the reference
    for (; at < stop; at += kBlock) {
        local.AtBlock(at);
        const BlockMasks m = Scan(base + at);
        if (m.nul != 0) break;
        local.Count<kWatchHigh>(m);
    }
    counter = local;
    return at;
}

using CountBlocksFn = std::size_t (*)(Counter&, const char*, std::size_t, std::size_t);

template <bool kWatchHigh>
std::size_t CountBlocksDefault(Counter& counter, const char* base, std::size_t at,
                               std::size_t stop) {
    return CountBlocks<ScanBlock, kWatchHigh>(counter, base, at, stop);
}

#if defined(VORPEX_SCAN_AVX2)
// flatten: the scan is built into this copy of the loop, with the AVX2 instructions.
template <bool kWatchHigh>
__attribute__((target("avx2"), flatten)) std::size_t CountBlocksAvx2(Counter& counter,
                                                                     const char* base,
                                                                     std::size_t at,
                                                                     std::size_t stop) {
    return CountBlocks<ScanBlockAvx2, kWatchHigh>(counter, base, at, stop);
}
#endif

CountBlocksFn ChooseCountBlocks(bool watchHigh) {
#if defined(VORPEX_SCAN_AVX2)
    if (CpuHasAvx2()) return watchHigh ? CountBlocksAvx2<true> : CountBlocksAvx2<false>;
#endif
    return watchHigh ? CountBlocksDefault<true> : CountBlocksDefault<false>;
}

}  // namespace

LineSplitter::LineSplitter(std::size_t expected) : buffer_(expected + TestText::kPadding) {
    entries_.Reserve(EntriesFor(expected));
}

void LineSplitter::Grow(std::size_t expected) {
    buffer_.SetUsed(read_);
    buffer_.Grow(expected + TestText::kPadding);
    entries_.Reserve(EntriesFor(expected));
}

void LineSplitter::Feed(std::size_t n) {
    if (ended_ || n == 0) return;
    if (n > TestText::kMaxBytes - read_) ThrowTextExceedsCapacity();
    read_ += n;
    SplitBlocks();
    // Bytes past a NUL are no longer the file's: the padding is written over them.
    if (sawHigh_) {
        DetectUpTo(ended_ ? textEnd_ : read_);
    } else if (!ended_) {
        detected_ = split_;  // all plain so far
    }
}

void LineSplitter::DetectUpTo(std::size_t end) {
    if (end <= detected_) return;
    encoding_.Feed(buffer_.Data() + detected_, end - detected_);
    detected_ = end;
}

// Every whole block read so far.
void LineSplitter::SplitBlocks() {
    static const CountBlocksFn watching = ChooseCountBlocks(true);
    static const CountBlocksFn plain = ChooseCountBlocks(false);
    const CountBlocksFn countBlocks = sawHigh_ ? plain : watching;
    if (read_ - split_ < kBlock) return;
    const std::size_t stop = split_ + (read_ - split_) / kBlock * kBlock;
    Counter counter{
        entries_.Room(EntriesFor(stop - split_)), lines_, blanks_, afterCr_, atLineStart_, 0};
    std::uint64_t* const first = counter.entries;
    const std::size_t at = countBlocks(counter, buffer_.Data(), split_, stop);
    entries_.Added(static_cast<std::size_t>(counter.entries - first));
    lines_ = counter.lines;
    blanks_ = counter.blanks;
    afterCr_ = counter.afterCr;
    atLineStart_ = counter.atLineStart;
    sawHigh_ = sawHigh_ || counter.high != 0;
    split_ = at;
    if (at != stop) {
        // The block with the first NUL: the text ends there. Its span entry is written.
        const BlockMasks m = ScanBlock(buffer_.Data() + at);
        SplitLastBlock(static_cast<unsigned>(std::countr_zero(m.nul)), true);
    }
}

// The block at split_ holds the text's last `length` bytes.
void LineSplitter::SplitLastBlock(std::size_t length, bool entryWritten) {
    char* const block = buffer_.Data() + split_;
    // Past the end, bytes that are neither breaks nor NULs: the padding lookups rely on.
    std::memset(block + length, 'x', TestText::kPadding);
    Counter counter{entries_.Room(2), lines_, blanks_, afterCr_, atLineStart_, 0};
    std::uint64_t* const first = counter.entries;
    if (!entryWritten) counter.AtBlock(split_);
    counter.Count(ScanBlock(block));
    *counter.entries++ = LineDirectory::Entry(counter.lines, counter.blanks);  // the totals
    entries_.Added(static_cast<std::size_t>(counter.entries - first));
    textEnd_ = split_ + length;
    ended_ = true;
}

TestText LineSplitter::Finish() && {
    if (!ended_) {
        // The last bytes, short of a block; a NUL among them ends the text there.
        const std::size_t tail = read_ - split_;
        char* const block = buffer_.Data() + split_;
        std::memset(block + tail, 'x', TestText::kPadding);
        const BlockMasks m = ScanBlock(block);
        SplitLastBlock(m.nul != 0 ? static_cast<std::size_t>(std::countr_zero(m.nul)) : tail,
                       false);
    }
    // Whatever of the text the detector has neither seen nor been spared: a short tail.
    DetectUpTo(textEnd_);
    buffer_.SetUsed(textEnd_ + TestText::kPadding);
    TestText text(std::move(buffer_), textEnd_, LineDirectory(std::move(entries_)));
    text.SetEncoding(encoding_.Result());
    text.SetReadFacts(encoding_.HasMark(), textEnd_ < read_);
    return text;
}

}  // namespace vorpex
