// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/HtmlText.h"

#include <cstdlib>

#include "engine/text/Utf8.h"

namespace vorpex::authoring {

// Going byte by byte is sound for UTF-8, whose multi-byte characters hold no ASCII bytes. Text
// that is already markup would be escaped twice: "&amp;" becomes "&amp;amp;".
std::string EscapeHtml(std::string_view plain) {
    std::string out;
    out.reserve(plain.size());
    for (const char c : plain) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

namespace {

// The character an entity between "&" and ";" names; 0 when it is not one we know.
char32_t Entity(std::string_view name) {
    if (name == "amp") return U'&';
    if (name == "lt") return U'<';
    if (name == "gt") return U'>';
    if (name == "quot") return U'"';
    if (name == "apos") return U'\'';
    if (name == "nbsp") return U'\u00A0';
    if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits(name.substr(hex ? 2 : 1));
        // Eight hex digits fit in 32 bits, so strtoul cannot overflow.
        if (digits.empty() || digits.size() > 8) return 0;
        char* end = nullptr;
        const unsigned long value = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
        // Refuses trailing junk such as "12x", surrogates and values past Unicode's end; zero is
        // refused because it is also the answer for "unknown".
        if (*end != '\0' || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000))
            return 0;
        return static_cast<char32_t>(value);
    }
    return 0;
}

}  // namespace

// One pass, and what an entity decodes to is not read again: "&amp;lt;" gives "&lt;", not "<".
std::string HtmlToPlain(std::string_view html, bool* hadTags) {
    std::string out;
    bool tags = false;
    for (std::size_t i = 0; i < html.size(); ++i) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t close = html.find('>', i);
            if (close == std::string_view::npos) break;  // the list drops the rest too
            std::string_view tag = html.substr(i + 1, close - i - 1);
            // Without its slash "</p>" gives a space just as "<p>" does; the prefix test lets
            // "br/" and "br /" through.
            if (!tag.empty() && tag[0] == '/') tag.remove_prefix(1);
            if (tag.starts_with("br") || tag.starts_with("BR") || tag == "p" || tag == "P") {
                out += ' ';
            }
            tags = true;
            // Stands on the ">" itself; the loop's ++i steps past it.
            i = close;
        } else if (c == '&') {
            const std::size_t semi = html.find(';', i);
            // A name has at most nine characters, enough for "#x10FFFF". This keeps a lone "&"
            // from pairing with a distant ";"; in "Q & A; B" the name " A" is unknown and the "&"
            // stays as text.
            const char32_t decoded = semi == std::string_view::npos || semi - i > 10
                                         ? 0
                                         : Entity(html.substr(i + 1, semi - i - 1));
            if (decoded == 0) {
                out += c;
            } else {
                AppendUtf8(out, decoded);
                i = semi;
            }
        } else {
            out += c;
        }
    }
    if (hadTags != nullptr) *hadTags = tags;
    return out;
}

}  // namespace vorpex::authoring
