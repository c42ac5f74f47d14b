// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define VORPEX_SCAN_SSE2 1
#endif

// GCC and Clang build an AVX2 scan beside the SSE2 one, chosen when the processor has it.
#if defined(VORPEX_SCAN_SSE2) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define VORPEX_SCAN_AVX2 1
#endif

namespace vorpex {

#if defined(VORPEX_SCAN_SSE2)
// 64 bytes as four SSE2 lanes; Join gives one mask of a test on every lane, bit i for p[i].
struct SseBlock {
    __m128i v[4];
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): every lane is loaded here
    explicit SseBlock(const void* p) {
        for (int i = 0; i < 4; ++i) v[i] = _mm_loadu_si128(static_cast<const __m128i*>(p) + i);
    }
    template <class Test>
    std::uint64_t Join(Test test) const {
        std::uint64_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            bits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(test(v[i])))}
                    << (16 * i);
        }
        return bits;
    }
};
#endif

// Where the bytes that matter to the line split sit in 64 bytes: bit i stands for p[i].
struct BlockMasks {
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;
    std::uint64_t nul = 0;
    std::uint64_t high = 0;  // bytes from 0x80 up
};

inline BlockMasks ScanBlockBytewise(const char* p) {
    BlockMasks m;
    for (int i = 0; i < 64; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (p[i] == '\r') m.cr |= bit;
        if (p[i] == '\n') m.lf |= bit;
        if (p[i] == '\0') m.nul |= bit;
        if ((static_cast<unsigned char>(p[i]) & 0x80) != 0) m.high |= bit;
    }
    return m;
}

inline BlockMasks ScanBlock(const char* p) {
#if defined(VORPEX_SCAN_SSE2)
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
    const __m128i v3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
    const auto bits = [&](__m128i c) {
        const auto part = [c](__m128i v) {
            return std::uint64_t{
                static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, c)))};
        };
        return part(v0) | part(v1) << 16 | part(v2) << 32 | part(v3) << 48;
    };
    BlockMasks m;
    m.cr = bits(_mm_set1_epi8('\r'));
    m.lf = bits(_mm_set1_epi8('\n'));
    m.high = std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(v0))} |
             std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(v1))} << 16 |
             std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(v2))} << 32 |
             std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(v3))} << 48;
    // A NUL is rare: one test for the block, the exact places only when there is one.
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_min_epu8(_mm_min_epu8(v0, v1), _mm_min_epu8(v2, v3));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(low, zero)) != 0) m.nul = bits(zero);
    return m;
#else
    return ScanBlockBytewise(p);
#endif
}

#if defined(VORPEX_SCAN_AVX2)
__attribute__((target("avx2"))) inline std::uint64_t EqualMaskAvx2(__m256i v0, __m256i v1, char c) {
    const __m256i cs = _mm256_set1_epi8(c);
    const auto low = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v0, cs)));
    const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v1, cs)));
    return std::uint64_t{low} | std::uint64_t{high} << 32;
}

__attribute__((target("avx2"))) inline BlockMasks ScanBlockAvx2(const char* p) {
    const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    BlockMasks m;
    m.cr = EqualMaskAvx2(v0, v1, '\r');
    m.lf = EqualMaskAvx2(v0, v1, '\n');
    m.high = std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(v0))} |
             std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(v1))} << 32;
    const __m256i low = _mm256_min_epu8(v0, v1);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, _mm256_setzero_si256())) != 0) {
        m.nul = EqualMaskAvx2(v0, v1, '\0');
    }
    return m;
}

inline bool CpuHasAvx2() {
    return __builtin_cpu_supports("avx2");
}
#endif

// Bit i is set when p[i] is CR or LF, for the 64 bytes from p.
inline std::uint64_t BreakMask64(const char* p) {
    const BlockMasks m = ScanBlock(p);
    return m.cr | m.lf;
}

}  // namespace vorpex
