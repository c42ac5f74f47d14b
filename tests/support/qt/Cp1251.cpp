// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/qt/Cp1251.h"

#include <string_view>

namespace vorpex::testing {

std::string Cp1251(const QString& text) {
    // QString already holds UTF-16, so the units are only viewed, with the length passed along,
    // not searched for.
    return Cp1251FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                               static_cast<std::size_t>(text.size())));
}

}  // namespace vorpex::testing
