// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace vorpex::testing {

// What the system's own converter makes of one Windows-1251 byte; nothing when it
// refuses the byte.
std::optional<char16_t> SystemCp1251Char(unsigned char byte);

}  // namespace vorpex::testing
