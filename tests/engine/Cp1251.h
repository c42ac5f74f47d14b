// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorpex::testing {

// UTF-8 text as the Windows-1251 bytes the engine speaks; throws for a character the
// code page does not have.
std::string Cp1251(std::string_view utf8);
std::string Cp1251FromUtf16(std::u16string_view text);

// What the system's own converter makes of one Windows-1251 byte; nothing when it
// refuses the byte.
std::optional<char16_t> SystemCp1251Char(unsigned char byte);

}  // namespace vorpex::testing
