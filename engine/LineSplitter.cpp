#include "LineSplitter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "ByteScan.h"
#include "FileErrors.h"

namespace vorpex {

namespace {

constexpr std::size_t kBlock = 64;
// Blocks indexed between two checks for room in the lists.
constexpr std::size_t kRun = 64;
// Bytes split before the lists are sized for the whole text by what they hold so far.
constexpr std::size_t kSample = std::size_t{64} << 10;

std::uint64_t BitsBelow(unsigned n) {
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

}  // namespace

// The index of one block at a time. A line ends where its break begins: at each CR and at
// each LF that does not close a CR LF. The line is blank when that is also where it
// starts. Writes one end per line, through a pointer with room for 64 per block, and a
// flag per line into the blank-line words, at most one word per block.
struct LineSplitter::BlockIndexer {
    std::uint32_t* ends;
    std::uint64_t* blankWords;
    std::uint64_t blankBits;  // the flags of the word being filled, the low blankBitsUsed
    unsigned blankBitsUsed;
    std::uint64_t afterCr;
    std::uint64_t atLineStart;

    void Index(const BlockMasks& m, std::size_t at) {
        const std::uint64_t breakBytes = m.cr | m.lf;
        const std::uint64_t pairedLf = m.lf & (m.cr << 1 | afterCr);
        std::uint64_t lineEnds = breakBytes & ~pairedLf;
        const std::uint64_t lineStarts = (breakBytes << 1 | atLineStart) & ~pairedLf;
        const std::uint64_t blankEnds = lineEnds & lineStarts;
        afterCr = m.cr >> 63;
        atLineStart = breakBytes >> 63;
        const auto offset = static_cast<std::uint32_t>(at);
        std::uint64_t flags = 0;  // bit n: the block's n-th line is blank
        unsigned n = 0;
        while (lineEnds != 0) {
            const int bit = std::countr_zero(lineEnds);
            *ends++ = offset + static_cast<std::uint32_t>(bit);
            flags |= ((blankEnds >> bit) & 1) << n;
            ++n;
            lineEnds &= lineEnds - 1;
        }
        blankBits |= flags << blankBitsUsed;
        if (blankBitsUsed + n >= 64) {
            *blankWords++ = blankBits;
            blankBits = blankBitsUsed == 0 ? 0 : flags >> (64 - blankBitsUsed);
        }
        blankBitsUsed = (blankBitsUsed + n) % 64;
    }
};

namespace {

using BlockIndexer = LineSplitter::BlockIndexer;

// Indexes the blocks from `at` to `stop`, up to the first that holds a NUL: returns
// where it stopped.
template <BlockMasks (*Scan)(const char*)>
inline std::size_t IndexBlocks(BlockIndexer& ix, const char* base, std::size_t at,
                               std::size_t stop) {
    BlockIndexer local = ix;  // in registers, not behind the reference
    for (; at < stop; at += kBlock) {
        const BlockMasks m = Scan(base + at);
        if (m.nul != 0) break;
        local.Index(m, at);
    }
    ix = local;
    return at;
}

std::size_t IndexBlocksDefault(BlockIndexer& ix, const char* base, std::size_t at,
                               std::size_t stop) {
    return IndexBlocks<ScanBlock>(ix, base, at, stop);
}

#if defined(VORPEX_SCAN_AVX2)
// flatten: the scan is built into this copy of the loop, with the AVX2 instructions.
__attribute__((target("avx2"), flatten)) std::size_t IndexBlocksAvx2(BlockIndexer& ix,
                                                                     const char* base,
                                                                     std::size_t at,
                                                                     std::size_t stop) {
    return IndexBlocks<ScanBlockAvx2>(ix, base, at, stop);
}
#endif

using IndexBlocksFn = std::size_t (*)(BlockIndexer&, const char*, std::size_t, std::size_t);

IndexBlocksFn ChooseIndexBlocks() {
#if defined(VORPEX_SCAN_AVX2)
    if (CpuHasAvx2()) return IndexBlocksAvx2;
#endif
    return IndexBlocksDefault;
}

}  // namespace

LineSplitter::LineSplitter(std::size_t expected) : buffer_(expected), expected_(expected) {}

void LineSplitter::Grow(std::size_t expected) {
    buffer_.SetUsed(read_);
    buffer_.Grow(expected);
    expected_ = std::max(expected_, expected);
}

void LineSplitter::Feed(std::size_t n) {
    if (ended_ || n == 0) return;
    if (n > TestText::kMaxBytes - read_) ThrowTextExceedsCapacity();
    read_ += n;
    SplitBlocks();
    if (!sized_ && split_ >= kSample) SizeLists();
}

// Every whole block read so far, a run of blocks at a time.
void LineSplitter::SplitBlocks() {
    static const IndexBlocksFn indexBlocks = ChooseIndexBlocks();
    const char* const base = buffer_.Data();
    while (read_ - split_ >= kBlock && !ended_) {
        const std::size_t blocks = std::min(kRun, (read_ - split_) / kBlock);
        BlockIndexer ix = Indexer(blocks);
        const std::size_t stop = split_ + blocks * kBlock;
        const std::size_t at = indexBlocks(ix, base, split_, stop);
        if (at != stop) {
            // The block with the first NUL: the text ends there.
            BlockMasks m = ScanBlock(base + at);
            const auto length = static_cast<unsigned>(std::countr_zero(m.nul));
            m.cr &= BitsBelow(length);
            m.lf &= BitsBelow(length);
            ix.Index(m, at);
            textEnd_ = at + length;
            ended_ = true;
        }
        Indexed(ix);
        split_ = at == stop ? stop : at + kBlock;
    }
}

LineSplitter::BlockIndexer LineSplitter::Indexer(std::size_t blocks) {
    return {ends_.Room(blocks * kBlock),
            blankWords_.Room(blocks),
            blankBits_,
            blankBitsUsed_,
            afterCr_,
            atLineStart_};
}

void LineSplitter::Indexed(const BlockIndexer& ix) {
    ends_.Added(static_cast<std::size_t>(ix.ends - ends_.End()));
    blankWords_.Added(static_cast<std::size_t>(ix.blankWords - blankWords_.End()));
    blankBits_ = ix.blankBits;
    blankBitsUsed_ = ix.blankBitsUsed;
    afterCr_ = ix.afterCr;
    atLineStart_ = ix.atLineStart;
}

// Sizes the line list once for the text expected, from the share of lines seen so far,
// so that it is not grown and moved over and over. What is reserved and never written
// costs no memory. The guess is held to one line in four bytes: denser texts grow the
// list as they go.
void LineSplitter::SizeLists() {
    sized_ = true;
    if (expected_ <= split_) return;
    const std::uint64_t scaled = std::uint64_t{ends_.Size()} * expected_ / split_;
    const auto lines = static_cast<std::size_t>(
        std::min<std::uint64_t>(scaled + scaled / 8 + 1024, expected_ / 4 + 1024));
    ends_.Reserve(lines);
    blankWords_.Reserve(lines / 64 + 1);
}

TestText LineSplitter::Finish() && {
    if (!ended_) {
        // The last bytes, short of a block, padded with a byte that is neither a break
        // nor a NUL.
        char last[kBlock];
        std::memset(last, 'x', sizeof last);
        const std::size_t tail = read_ - split_;
        if (tail != 0) std::memcpy(last, buffer_.Data() + split_, tail);
        BlockMasks m = ScanBlock(last);
        const auto length = static_cast<unsigned>(m.nul != 0 ? std::countr_zero(m.nul) : tail);
        m.cr &= BitsBelow(length);
        m.lf &= BitsBelow(length);
        BlockIndexer ix = Indexer(1);
        ix.Index(m, split_);
        Indexed(ix);
        textEnd_ = split_ + length;
        ended_ = true;
    }
    // A final break opens no further line; text after the last break is a line.
    const char* text = buffer_.Data();
    if (textEnd_ != 0 && text[textEnd_ - 1] != '\r' && text[textEnd_ - 1] != '\n') {
        ends_.PushBack(static_cast<std::uint32_t>(textEnd_));
    }
    if (blankBitsUsed_ != 0) blankWords_.PushBack(blankBits_);
    buffer_.SetUsed(textEnd_);
    return TestText(std::move(buffer_), std::move(ends_), BlankLines(std::move(blankWords_)));
}

}  // namespace vorpex
