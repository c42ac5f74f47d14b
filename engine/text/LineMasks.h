// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cstdint>

#include "engine/text/ByteScan.h"

namespace vorpex {

// Where lines end in 64 bytes, bit i for byte i. A line ends where its break begins: at
// each CR and at each LF that does not close a CR LF. It is blank when that is also where
// it starts, just after a break or at the start of the text.
struct LineMasks {
    std::uint64_t ends = 0;
    std::uint64_t blankEnds = 0;
};

// afterCr, atLineStart: bit 0 says what the byte before the 64 was (a CR; a CR or LF, or
// no byte at all).
inline LineMasks LineMasksOf(const BlockMasks& m, std::uint64_t afterCr,
                             std::uint64_t atLineStart) {
    const std::uint64_t breaks = m.cr | m.lf;
    LineMasks l;
    l.ends = m.cr | (m.lf & ~(m.cr << 1 | afterCr));
    l.blankEnds = l.ends & (breaks << 1 | atLineStart);
    return l;
}

// The place of the set bit of `word` that has r set bits below it (r < its popcount):
// the byte is found from the running byte counts, the bit within it one at a time.
inline unsigned SelectBit(std::uint64_t word, unsigned r) {
    constexpr std::uint64_t kBytes = 0x0101010101010101;
    std::uint64_t counts = word - ((word >> 1) & 0x5555555555555555);
    counts = (counts & 0x3333333333333333) + ((counts >> 2) & 0x3333333333333333);
    counts = (counts + (counts >> 4)) & 0x0F0F0F0F0F0F0F0F;
    const std::uint64_t running = counts * kBytes;  // byte k: set bits in bytes 0..k
    unsigned byte = 0;
    while (((running >> (8 * byte)) & 0xFF) <= r) ++byte;
    if (byte != 0) r -= static_cast<unsigned>((running >> (8 * (byte - 1))) & 0xFF);
    auto bits = static_cast<std::uint8_t>(word >> (8 * byte));
    for (; r != 0; --r) bits &= static_cast<std::uint8_t>(bits - 1);
    return 8 * byte + static_cast<unsigned>(std::countr_zero(bits));
}

}  // namespace vorpex
