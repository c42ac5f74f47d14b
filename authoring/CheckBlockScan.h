// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/text/ByteScan.h"

namespace vorpex::authoring {

// Where the bytes the checker cares about sit in 64 bytes, bit i for p[i]. The breaks give
// the lines, "+" and spaces before a break the marks and stray marks; "<" and the byte
// Windows-1251 leaves undefined are rare, so they are told apart only when one is there;
// so is "&", which a question shows as an underline. The bytes from 0x80 up tell where a
// line could be UTF-8 in a Windows-1251 file.
struct CheckMasks {
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;
    std::uint64_t plus = 0;
    std::uint64_t blank = 0;         // space or tab
    std::uint64_t rare = 0;          // "<", "&", or the undefined byte
    std::uint64_t undefined = 0;     // 0x98; left empty in UTF-8, where it continues characters
    std::uint64_t lead = 0;          // from 0xC0 up: what opens a UTF-8 sequence of several
    std::uint64_t continuation = 0;  // from 0x80 to 0xBF: what goes on with one
};

constexpr char kUndefinedCp1251 = '\x98';

template <bool kCp1251>
CheckMasks ScanCheckBlockBytewise(const char* p) {
    CheckMasks m;
    for (int i = 0; i < 64; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        if (p[i] == '\r') m.cr |= bit;
        if (p[i] == '\n') m.lf |= bit;
        if (p[i] == '+') m.plus |= bit;
        if (p[i] == ' ' || p[i] == '\t') m.blank |= bit;
        if (kCp1251 && p[i] == kUndefinedCp1251) m.undefined |= bit;
        if (p[i] == '<' || p[i] == '&') m.rare |= bit;
        const auto byte = static_cast<unsigned char>(p[i]);
        if (byte >= 0xC0) m.lead |= bit;
        if (byte >= 0x80 && byte < 0xC0) m.continuation |= bit;
    }
    m.rare |= m.undefined;
    return m;
}

template <bool kCp1251>
CheckMasks ScanCheckBlock(const char* p) {
#if defined(VORPEX_SCAN_SSE2)
    const SseBlock block(p);
    const auto join = [&block](auto test) { return block.Join(test); };
    const auto is = [](char c) {
        return [t = _mm_set1_epi8(c)](__m128i x) { return _mm_cmpeq_epi8(x, t); };
    };
    const auto either = [](char a, char b) {
        return [ta = _mm_set1_epi8(a), tb = _mm_set1_epi8(b)](__m128i x) {
            return _mm_or_si128(_mm_cmpeq_epi8(x, ta), _mm_cmpeq_epi8(x, tb));
        };
    };
    const auto anyOf3 = [](char a, char b, char c) {
        return [ta = _mm_set1_epi8(a), tb = _mm_set1_epi8(b), tc = _mm_set1_epi8(c)](__m128i x) {
            return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, ta), _mm_cmpeq_epi8(x, tb)),
                                _mm_cmpeq_epi8(x, tc));
        };
    };
    CheckMasks m;
    m.cr = join(is('\r'));
    m.lf = join(is('\n'));
    m.plus = join(is('+'));
    m.blank = join(either(' ', '\t'));
    m.rare = join(anyOf3('<', '&', kCp1251 ? kUndefinedCp1251 : '<'));
    if (kCp1251 && m.rare != 0) m.undefined = join(is(kUndefinedCp1251));
    // A byte's top two bits, the second shifted into the first; below -64 as signed.
    m.lead = join([](__m128i x) { return _mm_and_si128(x, _mm_add_epi8(x, x)); });
    m.continuation = join([t = _mm_set1_epi8(-64)](__m128i x) { return _mm_cmplt_epi8(x, t); });
    return m;
#else
    return ScanCheckBlockBytewise<kCp1251>(p);
#endif
}

#if defined(VORPEX_SCAN_AVX2)
__attribute__((target("avx2"))) inline std::uint32_t EitherHalfAvx2(__m256i v, __m256i a,
                                                                    __m256i b) {
    return static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(v, a), _mm256_cmpeq_epi8(v, b))));
}

__attribute__((target("avx2"))) inline std::uint64_t EitherMaskAvx2(__m256i v0, __m256i v1, char a,
                                                                    char b) {
    const __m256i ta = _mm256_set1_epi8(a);
    const __m256i tb = _mm256_set1_epi8(b);
    return std::uint64_t{EitherHalfAvx2(v0, ta, tb)} | std::uint64_t{EitherHalfAvx2(v1, ta, tb)}
                                                           << 32;
}

__attribute__((target("avx2"))) inline std::uint64_t TopBitsAvx2(__m256i v0, __m256i v1) {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(v0))} |
           std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(v1))} << 32;
}

template <bool kCp1251>
__attribute__((target("avx2"))) CheckMasks ScanCheckBlockAvx2(const char* p) {
    const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    CheckMasks m;
    m.cr = EqualMaskAvx2(v0, v1, '\r');
    m.lf = EqualMaskAvx2(v0, v1, '\n');
    m.plus = EqualMaskAvx2(v0, v1, '+');
    m.blank = EitherMaskAvx2(v0, v1, ' ', '\t');
    if (kCp1251) m.undefined = EqualMaskAvx2(v0, v1, kUndefinedCp1251);
    m.rare = EitherMaskAvx2(v0, v1, '<', '&') | m.undefined;
    m.lead = TopBitsAvx2(_mm256_and_si256(v0, _mm256_add_epi8(v0, v0)),
                         _mm256_and_si256(v1, _mm256_add_epi8(v1, v1)));
    const __m256i lowestLead = _mm256_set1_epi8(-64);
    m.continuation =
        TopBitsAvx2(_mm256_cmpgt_epi8(lowestLead, v0), _mm256_cmpgt_epi8(lowestLead, v1));
    return m;
}
#endif

}  // namespace vorpex::authoring
