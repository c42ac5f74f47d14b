// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/text/ByteScan.h"

namespace vorpex::authoring {

// The first place from `from` where one of the bytes Cs stands, or npos. Sixteen bytes at a
// time where the processor has SSE2: the readers look at every byte of a large input several
// times this way.
template <char... Cs>
std::size_t FindByte(std::string_view s, std::size_t from = 0) {
    const char* p = s.data();
    std::size_t i = from;
#if defined(VORPEX_SCAN_SSE2)
    // Bit j set where p[at + j] is one of Cs.
    const auto hits = [p](std::size_t at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
        __m128i hit = _mm_setzero_si128();
        ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, _mm_set1_epi8(Cs)))), ...);
        return static_cast<unsigned>(_mm_movemask_epi8(hit));
    };
    if (s.size() >= 16 && i < s.size()) {
        for (; i + 16 <= s.size(); i += 16) {
            if (const unsigned bits = hits(i)) return i + std::countr_zero(bits);
        }
        if (i == s.size()) return std::string_view::npos;
        // The last sixteen bytes, those before `i` already looked at.
        const std::size_t last = s.size() - 16;
        const unsigned bits = hits(last) >> (i - last);
        return bits == 0 ? std::string_view::npos : i + std::countr_zero(bits);
    }
#endif
    for (; i < s.size(); ++i) {
        if (((p[i] == Cs) || ...)) return i;
    }
    return std::string_view::npos;
}

// Bit i set where p[i] is one of Cs, for the 64 bytes from p.
template <char... Cs>
std::uint64_t ByteMask64(const char* p) {
#if defined(VORPEX_SCAN_SSE2)
    return SseBlock(p).Join([](__m128i v) {
        __m128i hit = _mm_setzero_si128();
        ((hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, _mm_set1_epi8(Cs)))), ...);
        return hit;
    });
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) {
        if (((p[i] == Cs) || ...)) bits |= std::uint64_t{1} << i;
    }
    return bits;
#endif
}

// Where the bytes Cs stand in a text, found 64 bytes at a time as the text is walked
// forwards: the texts of a GIFT file are mostly short lines, and a search of its own for
// each mark would cost more than the bytes it looks at.
template <char... Cs>
class ByteMarks {
  public:
    explicit ByteMarks(std::string_view text) : text_(text) {}

    // The first of the bytes from `at`, or the text's end.
    std::size_t From(std::size_t at) {
        for (; at < text_.size(); at = block_ + 64) {
            if (at < block_ || at - block_ >= 64) Load(at - at % 64);
            if (const std::uint64_t bits = marks_ & (~std::uint64_t{0} << (at - block_)))
                return block_ + static_cast<std::size_t>(std::countr_zero(bits));
        }
        return text_.size();
    }

  private:
    void Load(std::size_t block) {
        block_ = block;
        const std::size_t left = text_.size() - block;
        if (left >= 64) {
            marks_ = ByteMask64<Cs...>(text_.data() + block);
        } else if (text_.size() >= 64) {
            // The text's last 64 bytes, of which the block is the end.
            marks_ = ByteMask64<Cs...>(text_.data() + text_.size() - 64) >> (64 - left);
        } else {
            marks_ = 0;
            for (std::size_t i = 0; i < left; ++i) {
                const char c = text_[block + i];
                if (((c == Cs) || ...)) marks_ |= std::uint64_t{1} << i;
            }
        }
    }

    std::string_view text_;
    std::size_t block_ = std::string_view::npos;
    std::uint64_t marks_ = 0;
};

}  // namespace vorpex::authoring
