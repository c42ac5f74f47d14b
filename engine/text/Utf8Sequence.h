// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace vorpex {

// What a lead byte asks of the sequence it opens: its length, and the range of its
// second byte, which rules out overlong forms, surrogates and code points past U+10FFFF.
// Length 1 for ASCII and for bytes that open no sequence (low > high marks those).
struct Utf8Lead {
    std::size_t length;
    unsigned char low;
    unsigned char high;
};

constexpr Utf8Lead Utf8LeadRule(unsigned char b) {
    if (b < 0xC2) return {1, 1, 0};
    if (b < 0xE0) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};
    if (b == 0xED) return {3, 0x80, 0x9F};
    if (b < 0xF0) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};
    if (b < 0xF4) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};
    return {1, 1, 0};
}

}  // namespace vorpex
