// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorpex::platform {

// UTF-16 to UTF-8, NUL code units kept; nothing for an unpaired surrogate.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

// Little-endian UTF-16 bytes to UTF-8; nothing for an odd byte count or an unpaired
// surrogate.
std::optional<std::string> Utf16LeBytesToUtf8(std::string_view bytes);

}  // namespace vorpex::platform
