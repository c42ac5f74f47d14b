// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <ostream>

#include "platform/settings/RegistryValue.h"

namespace vorpex::platform {

// Readable failure output: "type 1: 36 30 00".
inline void PrintTo(const RegistryValue& value, std::ostream* out) {
    *out << "type " << value.type << ":";
    for (auto byte : value.data) {
        // Room for exactly a space, two hex digits and the closing NUL: byte 10 prints as " 0a". A
        // wider format would be cut short by snprintf.
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02x", byte);
        *out << hex;
    }
}

}  // namespace vorpex::platform
