// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorpex {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

inline bool IsUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// How many bytes of `text` hold its first `chars` characters. A character is a byte that
// does not continue a sequence together with the bytes that continue it, so a cut never
// splits a character, and a stray byte of a broken text counts as one of its own.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t chars);

// The characters of `text`, counted as Utf8PrefixLength counts them.
std::size_t Utf8Length(std::string_view text);

// UTF-16 code units of `text` decoded by NextUtf8: two for a character past U+FFFF, one
// for any other, and one for each byte that begins no well-formed sequence.
std::size_t Utf16Length(std::string_view text);

void AppendUtf8(std::string& to, char32_t c);

// The code point of the well-formed sequence at `at`, moving `at` past it; U+FFFD and
// one byte for a byte that begins no well-formed sequence.
char32_t NextUtf8(std::string_view text, std::size_t& at);

}  // namespace vorpex
