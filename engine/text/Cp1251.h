// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vorpex::engine {

// Windows-1251 by one table on every system, so a file reads the same everywhere; the one
// byte the code page leaves out, 0x98, stands for U+0098 as Windows decodes it.
char16_t Cp1251Char(unsigned char byte);
std::u16string DecodeCp1251(std::string_view bytes);

}  // namespace vorpex::engine
