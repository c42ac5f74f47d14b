// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include "tests/engine/text/SystemCp1251.h"

namespace vorpex::testing {

// MB_ERR_INVALID_CHARS makes an invalid byte fail with 0 instead of being replaced, so only a
// count of one is accepted.
std::optional<char16_t> SystemCp1251Char(unsigned char byte) {
    const char in = static_cast<char>(byte);
    wchar_t out[2] = {};
    if (MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, out, 2) != 1) return std::nullopt;
    return static_cast<char16_t>(out[0]);
}

}  // namespace vorpex::testing
