// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "authoring/ByteSearch.h"

namespace vorpex::authoring::gift {

// Where the first byte of `s` from `from` on stands that GIFT (or, with `markup`, HTML
// too) needs written otherwise: IsSpecial's characters, and `&`, `<`, `>` for markup. The
// size when none does.
inline std::size_t FindToEscape(std::string_view s, std::size_t from, bool markup) {
    const std::size_t at =
        markup ? FindByte<'~', '=', '#', '{', '}', ':', '\\', '&', '<', '>'>(s, from)
               : FindByte<'~', '=', '#', '{', '}', ':', '\\'>(s, from);
    return at == std::string_view::npos ? s.size() : at;
}

}  // namespace vorpex::authoring::gift
