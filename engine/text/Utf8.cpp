// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text/Utf8.h"

#include "engine/text/Utf8Sequence.h"

namespace vorpex {

// Counts, cuts, encodes and decodes UTF-8 text. Utf8PrefixLength and Utf8Length only tell
// continuation bytes from others, while Utf16Length walks with NextUtf8, which checks whole
// sequences by Utf8LeadRule, so broken text may be counted differently.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t chars) {
    std::size_t at = 0;
    for (std::size_t seen = 0; at < text.size(); ++at) {
        // Stops at the byte that begins the character after the last one wanted, so that one's
        // continuation bytes are still included.
        if (!IsUtf8Continuation(text[at]) && seen++ == chars) break;
    }
    return at;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t chars = 0;
    for (const char c : text) chars += IsUtf8Continuation(c) ? 0 : 1;
    return chars;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            ++units;
        } else {
            units += NextUtf8(text, at) > 0xFFFF ? 2 : 1;
        }
    }
    return units;
}

void AppendUtf8(std::string& to, char32_t c) {
    const auto byte = [](char32_t v) { return static_cast<char>(v); };
    if (c < 0x80) {
        to += byte(c);
    } else if (c < 0x800) {
        to += byte(0xC0 | c >> 6);
        to += byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        to += byte(0xE0 | c >> 12);
        to += byte(0x80 | (c >> 6 & 0x3F));
        to += byte(0x80 | (c & 0x3F));
    } else {
        to += byte(0xF0 | c >> 18);
        to += byte(0x80 | (c >> 12 & 0x3F));
        to += byte(0x80 | (c >> 6 & 0x3F));
        to += byte(0x80 | (c & 0x3F));
    }
}

char32_t NextUtf8(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const Utf8Lead rule = Utf8LeadRule(lead);
    if (rule.length == 1) {
        ++at;
        return lead < 0x80 ? lead : U'\uFFFD';
    }
    if (text.size() - at < rule.length) {
        ++at;
        return U'\uFFFD';
    }
    // Keeps the lead's own bits: length 3 gives the mask 0x0F, so E2 82 AC builds 0x2, 0x82, then
    // U+20AC.
    char32_t c = lead & (0x7F >> rule.length);
    for (std::size_t i = 1; i < rule.length; ++i) {
        const auto b = static_cast<unsigned char>(text[at + i]);
        const bool inRange = i == 1 ? b >= rule.low && b <= rule.high : (b & 0xC0) == 0x80;
        if (!inRange) {
            // Moves past the lead alone, so the bytes after it are read again as possible starts.
            ++at;
            return U'\uFFFD';
        }
        c = c << 6 | (b & 0x3F);
    }
    at += rule.length;
    return c;
}

}  // namespace vorpex
