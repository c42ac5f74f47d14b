// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/EncodingDetector.h"

#include <bit>
#include <cstdint>

#include "engine/text/Utf8BlockScan.h"
#include "engine/text/Utf8Sequence.h"

namespace vorpex {

namespace {

using State = EncodingDetector::State;

void FeedBytes(State& st, const unsigned char* p, const unsigned char* end) {
    for (; p != end; ++p) {
        const unsigned char b = *p;
        if (st.pending != 0) {
            if (b < st.low || b > st.high) {
                st.broken = st.decided = true;
                return;
            }
            st.low = 0x80;
            st.high = 0xBF;
            --st.pending;
            continue;
        }
        if (b == 0) {
            st.decided = true;  // the text ends here
            return;
        }
        if (b < 0x80) continue;
        const Utf8Lead rule = Utf8LeadRule(b);
        if (rule.length == 1) {
            st.broken = st.decided = true;
            return;
        }
        st.multiByte = true;
        st.pending = static_cast<unsigned>(rule.length - 1);
        st.low = rule.low;
        st.high = rule.high;
    }
}

// Checks 64 bytes at once: the continuation bytes must be exactly those the lead bytes
// ask for, and the second byte of the few leads that limit it must lie in range. Returns
// false, having changed nothing, for a block with a NUL, which is left to FeedBytes.
inline bool FeedBlock(State& st, const Utf8BlockMasks& m) {
    if (m.nul != 0) return false;
    if (m.high == 0 && st.pending == 0) return true;
    const std::uint64_t cont = m.high & ~m.fromC0;
    const std::uint64_t leads = m.fromC2 & ~m.fromF5;
    const std::uint64_t long3 = m.fromE0 & ~m.fromF5;  // three or four bytes
    const std::uint64_t long4 = m.fromF0 & ~m.fromF5;
    const std::uint64_t bad = (m.fromC0 & ~m.fromC2) | m.fromF5;
    const std::uint64_t carried = (std::uint64_t{1} << st.pending) - 1;
    const std::uint64_t required = leads << 1 | long3 << 2 | long4 << 3 | carried;
    // Bit 0: the previous block ended in a lead that limits its second byte.
    const std::uint64_t first = st.pending != 0 && (st.low != 0x80 || st.high != 0xBF) ? 1 : 0;
    const std::uint64_t afterE0 = m.e0 << 1 | (st.low == 0xA0 ? first : 0);
    const std::uint64_t afterED = m.ed << 1 | (st.high == 0x9F ? first : 0);
    const std::uint64_t afterF0 = m.f0 << 1 | (st.low == 0x90 ? first : 0);
    const std::uint64_t afterF4 = m.f4 << 1 | (st.high == 0x8F ? first : 0);
    const std::uint64_t outOfRange =
        (afterE0 & ~m.fromA0) | (afterED & m.fromA0) | (afterF0 & ~m.from90) | (afterF4 & m.from90);
    if (required != cont || bad != 0 || outOfRange != 0) {
        st.broken = st.decided = true;
        return true;
    }
    if (leads != 0) st.multiByte = true;
    st.pending = static_cast<unsigned>(std::popcount(leads >> 63 | long3 >> 62 | long4 >> 61));
    st.low = m.e0 >> 63 ? 0xA0 : m.f0 >> 63 ? 0x90 : 0x80;
    st.high = m.ed >> 63 ? 0x9F : m.f4 >> 63 ? 0x8F : 0xBF;
    return true;
}

template <Utf8BlockMasks (*Scan)(const unsigned char*), bool (*Plain)(const unsigned char*)>
inline const unsigned char* FeedBlocks(State& st, const unsigned char* p,
                                       const unsigned char* end) {
    while (end - p >= 64 && !st.decided) {
        // Plain ASCII between two sequences changes nothing: most of many a file.
        if (st.pending == 0 && end - p >= 256 && Plain(p)) {
            p += 256;
            continue;
        }
        if (!FeedBlock(st, Scan(p))) FeedBytes(st, p, p + 64);
        p += 64;
    }
    return p;
}

const unsigned char* FeedBlocksDefault(State& st, const unsigned char* p,
                                       const unsigned char* end) {
    return FeedBlocks<ScanUtf8Block, PlainAscii256>(st, p, end);
}

#if defined(VORPEX_SCAN_AVX2)
__attribute__((target("avx2"), flatten)) const unsigned char* FeedBlocksAvx2(
    State& st, const unsigned char* p, const unsigned char* end) {
    return FeedBlocks<ScanUtf8BlockAvx2, PlainAscii256Avx2>(st, p, end);
}
#endif

using FeedBlocksFn = const unsigned char* (*)(State&, const unsigned char*, const unsigned char*);

FeedBlocksFn ChooseFeedBlocks() {
#if defined(VORPEX_SCAN_AVX2)
    if (CpuHasAvx2()) return FeedBlocksAvx2;
#endif
    return FeedBlocksDefault;
}

}  // namespace

void EncodingDetector::Feed(const char* bytes, std::size_t n) {
    if (mark_ || state_.decided) return;
    static const FeedBlocksFn feedBlocks = ChooseFeedBlocks();
    auto p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* const end = p + n;
    p = feedBlocks(state_, p, end);
    if (!state_.decided) FeedBytes(state_, p, end);
}

TextEncoding EncodingDetector::Result() const {
    if (mark_) return TextEncoding::Utf8;
    // A sequence cut off by the end of the text is not valid UTF-8.
    return Valid() && state_.multiByte ? TextEncoding::Utf8 : TextEncoding::Windows1251;
}

}  // namespace vorpex
