// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/text/ByteScan.h"

namespace vorpex {

// Classes of the bytes in 64 bytes that UTF-8 validation looks at, bit i for p[i]. The
// "at least" masks count only bytes from 0x80 up.
struct Utf8BlockMasks {
    std::uint64_t high = 0;  // 0x80 and up
    // The thresholds nest, so a range is one mask without the next: from90 & ~fromA0 holds exactly
    // the bytes 0x90 to 0x9F.
    std::uint64_t from90 = 0;
    std::uint64_t fromA0 = 0;
    std::uint64_t fromC0 = 0;
    std::uint64_t fromC2 = 0;
    std::uint64_t fromE0 = 0;
    std::uint64_t fromF0 = 0;
    std::uint64_t fromF5 = 0;
    // Together with ed, f0 and f4, these are the leads whose second byte has a narrower range than
    // 0x80 to 0xBF; Utf8LeadRule gives the ranges.
    std::uint64_t e0 = 0;
    std::uint64_t ed = 0;
    std::uint64_t f0 = 0;
    std::uint64_t f4 = 0;
    std::uint64_t nul = 0;
};

// Tests one byte at a time and needs 64 readable bytes at p. A byte 0xED at p[3] sets bit 3 in
// high, from90, fromA0, fromC0, fromC2, fromE0 and ed, and in no other mask.
inline Utf8BlockMasks ScanUtf8BlockBytewise(const unsigned char* p) {
    Utf8BlockMasks m;
    for (int i = 0; i < 64; ++i) {
        // The one must be 64 bits wide, since i reaches 63 and an int cannot be shifted that far.
        const std::uint64_t bit = std::uint64_t{1} << i;
        const unsigned b = p[i];
        if (b >= 0x80) m.high |= bit;
        if (b >= 0x90) m.from90 |= bit;
        if (b >= 0xA0) m.fromA0 |= bit;
        if (b >= 0xC0) m.fromC0 |= bit;
        if (b >= 0xC2) m.fromC2 |= bit;
        if (b >= 0xE0) m.fromE0 |= bit;
        if (b >= 0xF0) m.fromF0 |= bit;
        if (b >= 0xF5) m.fromF5 |= bit;
        if (b == 0xE0) m.e0 |= bit;
        if (b == 0xED) m.ed |= bit;
        if (b == 0xF0) m.f0 |= bit;
        if (b == 0xF4) m.f4 |= bit;
        if (b == 0) m.nul |= bit;
    }
    return m;
}

inline Utf8BlockMasks ScanUtf8Block(const unsigned char* p) {
#if defined(VORPEX_SCAN_SSE2)
    const SseBlock block(p);
    const auto& v = block.v;
    const auto join = [&block](auto test) { return block.Join(test); };
    Utf8BlockMasks m;
    // The bytes go through untested: the mask takes each byte's top bit, which is set exactly from
    // 0x80 up.
    m.high = join([](__m128i x) { return x; });
    const __m128i zero = _mm_setzero_si128();
    // A zero byte in one of the four vectors makes the minimum zero in its column, so one compare
    // tells whether the block holds a NUL. The exact positions are worked out only then.
    const __m128i low = _mm_min_epu8(_mm_min_epu8(v[0], v[1]), _mm_min_epu8(v[2], v[3]));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(low, zero)) != 0) {
        m.nul = join([zero](__m128i x) { return _mm_cmpeq_epi8(x, zero); });
    }
    // The masks not yet filled are all subsets of high, so their initial zeros are already the
    // answer for an ASCII block.
    if (m.high == 0) return m;
    // Signed, the bytes from 0x80 up are the negative ones, in order; ASCII compares
    // greater than all of them and is masked off.
    const auto from = [&](int threshold) {
        // The compare is strictly greater, hence threshold - 1: for 0x90, t is 0x8F (-113), which
        // 0x90 (-112) passes and 0x8F does not. A threshold of 0x80 would fail, as 0x7F is the
        // greatest signed byte and nothing exceeds it.
        const __m128i t = _mm_set1_epi8(static_cast<char>(threshold - 1));
        return join([t](__m128i x) { return _mm_cmpgt_epi8(x, t); }) & m.high;
    };
    const auto equal = [&](int value) {
        const __m128i t = _mm_set1_epi8(static_cast<char>(value));
        return join([t](__m128i x) { return _mm_cmpeq_epi8(x, t); });
    };
    m.from90 = from(0x90);
    m.fromA0 = from(0xA0);
    m.fromC0 = from(0xC0);
    m.fromC2 = from(0xC2);
    m.fromE0 = from(0xE0);
    // The remaining masks hold only bytes from 0xE0 up, so without such a byte they stay zero.
    if (m.fromE0 != 0) {
        m.fromF0 = from(0xF0);
        m.fromF5 = from(0xF5);
        m.e0 = equal(0xE0);
        m.ed = equal(0xED);
        m.f0 = equal(0xF0);
        m.f4 = equal(0xF4);
    }
    return m;
#else
    return ScanUtf8BlockBytewise(p);
#endif
}

// 256 bytes of plain ASCII: neither a NUL nor a byte from 0x80 up.
inline bool PlainAscii256(const unsigned char* p) {
#if defined(VORPEX_SCAN_SSE2)
    // The OR keeps a top bit seen in any byte, and the unsigned minimum falls to zero only if some
    // byte is zero, so two tests after the loop judge all 256 bytes.
    __m128i any = _mm_setzero_si128();
    // 0xFF in every byte is neutral for an unsigned minimum; starting from zero would report a NUL
    // every time.
    __m128i low = _mm_set1_epi8(-1);
    for (int i = 0; i < 16; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        any = _mm_or_si128(any, v);
        low = _mm_min_epu8(low, v);
    }
    return _mm_movemask_epi8(any) == 0 &&
           _mm_movemask_epi8(_mm_cmpeq_epi8(low, _mm_setzero_si128())) == 0;
#else
    for (int i = 0; i < 256; ++i) {
        if (p[i] == 0 || p[i] >= 0x80) return false;
    }
    return true;
#endif
}

#if defined(VORPEX_SCAN_AVX2)
// PlainAscii256 in eight steps of 32 bytes. The target attribute lets it compile without AVX2
// enabled for the whole build, so a caller must first know that the processor has it.
__attribute__((target("avx2"))) inline bool PlainAscii256Avx2(const unsigned char* p) {
    __m256i any = _mm256_setzero_si256();
    __m256i low = _mm256_set1_epi8(-1);
    for (int i = 0; i < 8; ++i) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * i));
        any = _mm256_or_si256(any, v);
        low = _mm256_min_epu8(low, v);
    }
    return _mm256_movemask_epi8(any) == 0 &&
           _mm256_movemask_epi8(_mm256_cmpeq_epi8(low, _mm256_setzero_si256())) == 0;
}

__attribute__((target("avx2"))) inline std::uint64_t JoinAvx2(__m256i low, __m256i high) {
    // The mask comes back as an int, negative when byte 31 is marked. Without the cast to 32
    // unsigned bits, widening would copy the sign into bits 32 to 63 and mark bytes of the other
    // half.
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(low))} |
           std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(high))} << 32;
}

// The bytes from `threshold` up, among those from 0x80 up (see ScanUtf8Block).
__attribute__((target("avx2"))) inline std::uint64_t FromAvx2(__m256i v0, __m256i v1,
                                                              int threshold) {
    const __m256i t = _mm256_set1_epi8(static_cast<char>(threshold - 1));
    // ASCII bytes compare greater too and are still in this result, so the caller must AND it with
    // the high mask.
    return JoinAvx2(_mm256_cmpgt_epi8(v0, t), _mm256_cmpgt_epi8(v1, t));
}

// Gives the same masks as ScanUtf8Block from two 32-byte loads, with the same early exits, and
// needs AVX2 on the running processor.
__attribute__((target("avx2"))) inline Utf8BlockMasks ScanUtf8BlockAvx2(const unsigned char* p) {
    const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    Utf8BlockMasks m;
    m.high = JoinAvx2(v0, v1);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(v0, v1), _mm256_setzero_si256())) !=
        0) {
        m.nul = EqualMaskAvx2(v0, v1, '\0');
    }
    if (m.high == 0) return m;
    m.from90 = FromAvx2(v0, v1, 0x90) & m.high;
    m.fromA0 = FromAvx2(v0, v1, 0xA0) & m.high;
    m.fromC0 = FromAvx2(v0, v1, 0xC0) & m.high;
    m.fromC2 = FromAvx2(v0, v1, 0xC2) & m.high;
    m.fromE0 = FromAvx2(v0, v1, 0xE0) & m.high;
    if (m.fromE0 != 0) {
        m.fromF0 = FromAvx2(v0, v1, 0xF0) & m.high;
        m.fromF5 = FromAvx2(v0, v1, 0xF5) & m.high;
        m.e0 = EqualMaskAvx2(v0, v1, '\xE0');
        m.ed = EqualMaskAvx2(v0, v1, '\xED');
        m.f0 = EqualMaskAvx2(v0, v1, '\xF0');
        m.f4 = EqualMaskAvx2(v0, v1, '\xF4');
    }
    return m;
}
#endif

}  // namespace vorpex
