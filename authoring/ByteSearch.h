// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define VORPEX_BYTE_SEARCH_SSE2 1
#endif

namespace vorpex::authoring {

// The first place from `from` where one of the bytes Cs stands, or npos. Sixteen bytes at a
// time where the processor has SSE2: the readers look at every byte of a large input several
// times this way.
template <char... Cs>
std::size_t FindByte(std::string_view s, std::size_t from = 0) {
    const char* p = s.data();
    std::size_t i = from;
#if defined(VORPEX_BYTE_SEARCH_SSE2)
    for (; i + 16 <= s.size(); i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        __m128i hit = _mm_setzero_si128();
        ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, _mm_set1_epi8(Cs)))), ...);
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hit)))
            return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
#endif
    for (; i < s.size(); ++i) {
        if (((p[i] == Cs) || ...)) return i;
    }
    return std::string_view::npos;
}

}  // namespace vorpex::authoring
