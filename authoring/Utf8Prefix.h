// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace vorpex::authoring {

struct Utf8Prefix {
    std::size_t broken;  // the first byte that breaks the rules; the size when none does
    bool multiByte;      // a multi-byte character stands before it
};

// How far the bytes are UTF-8.
Utf8Prefix FirstBrokenUtf8(std::string_view bytes);

}  // namespace vorpex::authoring
