/*
 * Finds the line breaks among 64 bytes as one bit mask, four 16-byte SSE2 compares where the
 * target has them, otherwise byte by byte.
 */
#pragma once

#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define VORPEX_SCAN_SSE2 1
#endif

namespace vorpex {

// Bit i is set when p[i] is CR or LF, for the 64 bytes from p.
inline std::uint64_t BreakMask64Bytewise(const char* p) {
    std::uint64_t mask = 0;
    for (int i = 0; i < 64; ++i) {
        if (p[i] == '\r' || p[i] == '\n') mask |= std::uint64_t{1} << i;
    }
    return mask;
}

// All 64 bytes from p are read whatever they hold, so they must be readable; p needs no alignment.
inline std::uint64_t BreakMask64(const char* p) {
#if defined(VORPEX_SCAN_SSE2)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const auto bits16 = [&](int at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf));
        // A break at p[18] is bit 2 of the load at 16, and the shift makes it bit 18.
        return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(hits))} << at;
    };
    return bits16(0) | bits16(16) | bits16(32) | bits16(48);
#else
    return BreakMask64Bytewise(p);
#endif
}

}  // namespace vorpex
