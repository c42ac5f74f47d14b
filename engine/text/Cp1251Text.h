// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorpex {

// Windows-1251 to and from UTF-8, by the one table (engine/Cp1251.h).

// False only for 0x98, the one byte the code page leaves without a character.
bool IsCp1251Defined(unsigned char byte);

// The byte that stands for a character, if the code page has one (U+0098 for 0x98, as
// the table reads it).
std::optional<unsigned char> UnicodeToCp1251(char32_t c);

std::string Cp1251ToUtf8(std::string_view bytes);

}  // namespace vorpex
