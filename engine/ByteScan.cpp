/*
 * Finds the first CR or LF in a byte range, 16 bytes at a time where SSE2 is available, with a
 * bytewise loop for the tail or for the whole range otherwise.
 */
#include "ByteScan.h"

#include <bit>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define VORPEX_SCAN_SSE2 1
#endif

namespace vorpex {

// Returns `end` when there is no break.
const char* FindLineBreakBytewise(const char* p, const char* end) {
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

const char* FindLineBreak(const char* p, const char* end) {
#if defined(VORPEX_SCAN_SSE2)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        // The lowest set bit is the earliest break: a mask of 0b101000 gives p + 3.
        if (mask != 0) return p + std::countr_zero(mask);
        p += 16;
    }
#endif
    return FindLineBreakBytewise(p, end);
}

}  // namespace vorpex
