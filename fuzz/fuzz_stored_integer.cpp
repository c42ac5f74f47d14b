// SPDX-License-Identifier: GPL-3.0-or-later
// Stored integers: the parser against a slow, obviously right reading of the same rules.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/settings/StoredInteger.h"

namespace {

// Drops leading spaces, takes at most one prefix, then adds up digits. "$FFFFFFFF" gives -1, while
// "4294967295" gives nothing.
std::optional<std::int32_t> Reference(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    text.remove_prefix(i);
    int base = 10;
    bool negative = false;
    // A sign and a hex prefix exclude each other: "-0x10" leaves "0x10" to be read in base 10,
    // which fails at the x.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Reached by empty text, spaces alone, or a bare prefix such as "0x" or "-".
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        int digit;
        if (std::isdigit(u)) {
            digit = c - '0';
        } else if (base == 16 && std::isxdigit(u)) {
            digit = std::tolower(u) - 'a' + 10;
        } else {
            return std::nullopt;
        }
        value = value * base + digit;
        // Checked after each digit, so the next multiplication cannot overflow 64 bits however
        // long the text is.
        if (value > 0xFFFFFFFFLL) return std::nullopt;
    }
    // Hex digits are a 32-bit pattern, so 0x80000000 becomes INT32_MIN.
    if (base == 16) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    if (negative) value = -value;
    // Negating in 64 bits first lets "-2147483648" through while "2147483648" is refused.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (vorpex::platform::ParseStoredInteger(text) != Reference(text)) {
        std::fputs("stored integer read differently\n", stderr);
        std::abort();
    }
    return 0;
}
