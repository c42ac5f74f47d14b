// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// The format's own characters, written with a backslash before them (FindToEscape looks
// for the same ones).
constexpr bool IsSpecial(char c) {
    return c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\';
}

}  // namespace vorpex::authoring::gift
