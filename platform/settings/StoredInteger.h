// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorpex::platform {

// Reads a stored setting as a signed 32-bit integer: leading spaces, then either an
// optional sign and decimal digits in range, or (unsigned) "$", "x", "X", "0x" or "0X"
// and hexadecimal digits taken as a 32-bit pattern; nothing may follow. Anything else,
// the empty text included, is no integer.
std::optional<std::int32_t> ParseStoredInteger(std::string_view text);

}  // namespace vorpex::platform
