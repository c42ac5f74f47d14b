// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/Cp1251Text.h"

#include "engine/text/Cp1251.h"
#include "engine/text/Utf8.h"

namespace vorpex {

// Converts between Windows-1251 bytes and Unicode, with engine::Cp1251Char giving the character of
// a byte and AppendUtf8 encoding it.
bool IsCp1251Defined(unsigned char byte) {
    return byte != 0x98;
}

std::optional<unsigned char> UnicodeToCp1251(char32_t c) {
    if (c < 0x80) return static_cast<unsigned char>(c);
    // These 64 letters fill 0xC0 to 0xFF in order, so U+0430 gives 0xE0, and the search below
    // needs only 0x80 to 0xBF.
    if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
    for (unsigned b = 0x80; b < 0xC0; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (engine::Cp1251Char(byte) == c) return byte;
    }
    return std::nullopt;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size() * 2);
    for (const char b : bytes) AppendUtf8(utf8, engine::Cp1251Char(static_cast<unsigned char>(b)));
    return utf8;
}

}  // namespace vorpex
