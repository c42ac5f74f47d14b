// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/Base64.h"

namespace vorpex::authoring {

namespace {

// Turns bytes into base64 text and back. EncodeBase64 indexes kAlphabet and DecodeBase64 goes
// through Value, its inverse, so the two must change together.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // n bytes give n + 1 letters, and "=" fills up the four. "M" (77) makes v 0x4D0000, so
            // the indices are 19 and 16: "TQ==".
            out += k <= n ? kAlphabet[v >> (18 - 6 * k) & 63] : '=';
        }
    }
    return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t v = 0;
    int bits = 0;
    bool padded = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const int value = Value(c);
        if (value < 0 || padded) return std::nullopt;
        v = v << 6 | static_cast<std::uint32_t>(value);
        bits += 6;
        // At most 12 bits wait here, so v needs no clearing: older ones are masked off or shifted
        // out. Fewer than eight left at the end are dropped, so "TQ" gives "M" with or without its
        // padding.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>(v >> bits & 0xFF);
        }
    }
    return out;
}

}  // namespace vorpex::authoring
