// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/JsonText.h"

#include <charconv>
#include <cmath>

#include "engine/text/Utf8.h"

namespace vorpex::records {

// Appends one JSON value at a time, a quoted string or a number, to the end of a caller's buffer.
// AppendJsonString walks the text by index: a byte from 0x80 up goes to the UTF-8 decoder, which
// moves the index past what it read, and lower bytes are copied or escaped singly.
void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const std::size_t start = at;
            const char32_t c = NextUtf8(text, at);
            // One consumed byte marks a malformed one; a U+FFFD really present in the text takes
            // three bytes and is copied below.
            if (c == U'\uFFFD' && at - start == 1) {
                out += "\xEF\xBF\xBD";
            } else {
                out.append(text.substr(start, at - start));
            }
            continue;
        }
        ++at;
        switch (byte) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    out += "\\u00";
                    out += kDigits[byte >> 4];
                    out += kDigits[byte & 0xF];
                } else {
                    out += static_cast<char>(byte);
                }
        }
    }
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) value = 0;
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace vorpex::records
