// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// What GIFT's reader and writer both hold: its spaces and its own characters.
namespace vorpex::authoring::gift {

inline bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

constexpr bool IsSpecialChar(char c) {
    return c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\';
}

// What a text may need written otherwise: 1 the format's own characters, 2 markup's.
constexpr std::array<unsigned char, 256> kKinds = [] {
    std::array<unsigned char, 256> kinds{};
    for (unsigned c = 0; c < 256; ++c) {
        const auto ch = static_cast<char>(c);
        kinds[c] = IsSpecialChar(ch) ? 1 : ch == '&' || ch == '<' || ch == '>' ? 2 : 0;
    }
    return kinds;
}();

inline bool IsSpecial(char c) {
    return kKinds[static_cast<unsigned char>(c)] == 1;
}

}  // namespace vorpex::authoring::gift
