// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "authoring/GiftText.h"
#include "engine/text/ByteScan.h"

namespace vorpex::authoring::gift {

// Where the first byte of `s` from `from` on stands that GIFT (or, with `markup`, HTML
// too) needs written otherwise; the size when none does. Sixteen bytes at a time where
// the processor allows, as texts hardly ever hold one.
inline std::size_t FindToEscape(std::string_view s, std::size_t from, bool markup) {
    std::size_t i = from;
#if defined(VORPEX_SCAN_SSE2)
    // Bit j set where byte p[j] is one of them.
    const auto hits = [&](const char* p) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto is = [&](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
        __m128i hit = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(is('~'), is('=')), _mm_or_si128(is('#'), is('{'))),
            _mm_or_si128(_mm_or_si128(is('}'), is(':')), is('\\')));
        if (markup) hit = _mm_or_si128(hit, _mm_or_si128(_mm_or_si128(is('&'), is('<')), is('>')));
        return static_cast<unsigned>(_mm_movemask_epi8(hit));
    };
    if (s.size() >= 16) {
        for (; i + 16 <= s.size(); i += 16) {
            if (const unsigned bits = hits(s.data() + i); bits != 0) {
                return i + static_cast<std::size_t>(std::countr_zero(bits));
            }
        }
        if (i == s.size()) return i;
        // The last sixteen bytes, those before `i` already looked at.
        const std::size_t last = s.size() - 16;
        const unsigned bits = hits(s.data() + last) >> (i - last);
        return bits == 0 ? s.size() : i + static_cast<std::size_t>(std::countr_zero(bits));
    }
#endif
    const unsigned char limit = markup ? 2 : 1;
    for (; i < s.size(); ++i) {
        const unsigned char kind = kKinds[static_cast<unsigned char>(s[i])];
        if (kind != 0 && kind <= limit) return i;
    }
    return s.size();
}

}  // namespace vorpex::authoring::gift
