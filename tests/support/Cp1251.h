// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace vorpex::testing {

// Readable text as the Windows-1251 bytes the engine speaks; throws for a character the
// code page does not have.
std::string Cp1251(std::string_view utf8);
std::string Cp1251FromUtf16(std::u16string_view text);

}  // namespace vorpex::testing
