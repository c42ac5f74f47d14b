// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Cp1251.h"

#include <stdexcept>

#include "engine/text/Cp1251.h"

namespace vorpex::testing {
namespace {

// The code page's characters are all in the basic plane, so one UTF-16 unit each.
std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xE0 ? 3 : 2;
        // Leads from F0 up start four-byte characters, which do not fit one UTF-16 unit. The
        // length check keeps the loop below inside the text when the last character is cut short.
        if (lead >= 0xF0 || i + length > utf8.size()) throw std::runtime_error("UTF-8: bad text");
        // Keeps the lead's payload bits, and each following byte adds six more: D0 98 gives 0x10,
        // then 0x10 << 6 | 0x18 = 0x418, the letter И.
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : lead & 0x0F;
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        text.push_back(static_cast<char16_t>(code));
        i += length;
    }
    return text;
}

}  // namespace

std::string Cp1251FromUtf16(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t c : text) {
        int byte = 0;
        while (byte < 256 && engine::Cp1251Char(static_cast<unsigned char>(byte)) != c) ++byte;
        // Reaching 256 means that no byte of the code page decodes to this character.
        if (byte == 256) throw std::runtime_error("not representable in Windows-1251");
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

std::string Cp1251(std::string_view utf8) {
    return Cp1251FromUtf16(Utf8ToUtf16(utf8));
}

}  // namespace vorpex::testing
