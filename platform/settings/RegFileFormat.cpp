// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings/RegFileFormat.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/text/Utf16.h"

namespace vorpex::platform {
namespace {

// Turns registry export text into a RegistryDocument and back. Reading starts with Decode, which
// yields UTF-8, then Parser::Run checks the header line and hands the following lines to KeyLine
// or ValueLine. Between lines the parser carries its position, the line number for errors and
// key_, the key that values go into. HexBytes moves that position too, since it pulls continued
// lines through NextLine. Writing runs from WriteRegFile through AppendData, which picks a form
// that the parser turns back into the same type and bytes.
constexpr std::string_view kHeader4 = "REGEDIT4";
constexpr std::string_view kHeader5 = "Windows Registry Editor Version 5.00";
// Bytes on one line of a hexadecimal list; a value of 60 bytes takes three lines.
constexpr std::size_t kBytesPerLine = 25;
constexpr char kHexDigits[] = "0123456789abcdef";

// The carriage return counts as blank because NextLine cuts at the line feed alone; Trim then
// removes what a CRLF file leaves at the end of a line.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimLeft(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view Trim(std::string_view s) {
    s = TrimLeft(s);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds s but not prefix, so prefix must be given in lower case: "DWORD:" matches "dword:".
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::ranges::equal(s.substr(0, prefix.size()), prefix, [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
           });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 1 to maxDigits hexadecimal digits, nothing else.
std::optional<std::uint32_t> ParseHexNumber(std::string_view s, std::size_t maxDigits) {
    // The length limit also prevents overflow: callers allow at most 8 digits, which fill 32 bits
    // exactly. "1F" gives 1 * 16 + 15 = 31.
    if (s.empty() || s.size() > maxDigits) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : s) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(d);
    }
    return value;
}

// Good for one Run, which moves the document out. The parser keeps a view of the text, so the text
// must outlive it.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    RegistryDocument Run() {
        std::string_view line;
        // Tested before the header, or an empty file would fail for lacking one.
        if (text_.find_first_not_of(" \t\r\n") == std::string_view::npos) return document_;
        NextLine(line);
        line = Trim(line);
        if (line == kHeader5) {
            unicode_ = true;
        } else if (line != kHeader4) {
            Fail("not a registry file (expected \"REGEDIT4\")");
        }
        while (NextLine(line)) {
            line = Trim(line);
            if (line.empty() || line.front() == ';') continue;
            if (line.front() == '[') {
                KeyLine(line);
            } else {
                ValueLine(line);
            }
        }
        return std::move(document_);
    }

  private:
    bool NextLine(std::string_view& line) {
        if (position_ >= text_.size()) return false;
        // A last line without a line feed ends at the end of the text. position_ then lands one
        // past the size, and the next call returns false.
        const std::size_t end = std::min(text_.find('\n', position_), text_.size());
        line = text_.substr(position_, end - position_);
        position_ = end + 1;
        ++lineNumber_;
        return true;
    }

    [[noreturn]] void Fail(const std::string& problem) { throw RegFileError(lineNumber_, problem); }

    void KeyLine(std::string_view line) {
        // This also stops a lone "[", so the line has at least two characters when 2 is taken from
        // its size below.
        if (line.back() != ']') Fail("a key line must end with \"]\"");
        const std::string_view path = line.substr(1, line.size() - 2);
        if (!path.empty() && path.front() == '-') Fail("deleting keys is not supported");
        // Judged as it is kept: "[\\-A]" is the key "-A", which would read back as a deletion.
        const std::string kept = NormaliseKeyPath(path);
        if (kept.empty()) Fail("empty key name");
        if (kept.front() == '-') Fail("a key name may not start with \"-\"");
        // A section that appears twice gets the same key back, so its values are merged.
        key_ = &document_.AddKey(path);
    }

    void ValueLine(std::string_view rest) {
        if (key_ == nullptr) Fail("a value before the first [key]");
        std::string name;
        // Run skips blank lines, so there is a first character to look at. For "@" the name stays
        // empty, which is how the default value is kept.
        if (rest.front() == '@') {
            rest.remove_prefix(1);
        } else if (rest.front() == '"') {
            name = Quoted(rest);
        } else {
            Fail("expected a quoted value name, \"@\" or a [key]");
        }
        rest = TrimLeft(rest);
        if (rest.empty() || rest.front() != '=') Fail("expected \"=\" after the value name");
        rest = TrimLeft(rest.substr(1));
        // A name given twice under one key keeps the later data, since SetValue replaces the
        // value.
        key_->SetValue(name, Data(rest));
    }

    // rest starts at the opening quote; on return it starts after the closing one.
    std::string Quoted(std::string_view& rest) {
        std::string text;
        for (std::size_t i = 1; i < rest.size(); ++i) {
            const char c = rest[i];
            if (c == '"') {
                rest.remove_prefix(i + 1);
                return text;
            }
            if (c == '\\') {
                // The length is tested first, because a backslash may be the last character of the
                // line.
                if (i + 1 >= rest.size() || (rest[i + 1] != '"' && rest[i + 1] != '\\')) {
                    Fail("unknown escape in a quoted text (only \\\" and \\\\ are allowed)");
                }
                ++i;
            }
            // Reads rest[i], not c, because i may have moved on to the escaped character. In
            // "a\"b" the backslash at 2 is skipped, the quote at 3 is added, and the quote at 5
            // closes the text.
            text += rest[i];
        }
        Fail("a quoted text is not closed");
    }

    RegistryValue Data(std::string_view rest) {
        if (!rest.empty() && rest.front() == '"') {
            const std::string text = Quoted(rest);
            if (!Trim(rest).empty()) Fail("unexpected text after the closing quote");
            RegistryValue value{kRegSz, {text.begin(), text.end()}};
            value.data.push_back(0);
            return value;
        }
        if (StartsWithNoCase(rest, "dword:")) {
            const auto number = ParseHexNumber(Trim(rest.substr(6)), 8);
            if (!number) Fail("dword: needs 1 to 8 hexadecimal digits");
            RegistryValue value{kRegDword, {}};
            // Stored lowest byte first, so "dword:1f" becomes the bytes 1f 00 00 00.
            for (int shift = 0; shift < 32; shift += 8) {
                value.data.push_back(static_cast<std::uint8_t>(*number >> shift));
            }
            return value;
        }
        if (StartsWithNoCase(rest, "hex:")) return {kRegBinary, HexBytes(rest.substr(4))};
        if (StartsWithNoCase(rest, "hex(")) {
            // In "hex(2):41,00" close is 5, so the type is the one character at 4 and the list
            // starts at 7. "hex():" leaves an empty number, which ParseHexNumber refuses.
            const std::size_t close = rest.find("):");
            const auto type = close == std::string_view::npos
                                  ? std::nullopt
                                  : ParseHexNumber(rest.substr(4, close - 4), 8);
            if (!type) Fail("hex(N): needs the type number N in hexadecimal");
            RegistryValue value{*type, HexBytes(rest.substr(close + 2))};
            // The document holds strings as UTF-8, so the string types of a version 5 file are
            // converted here. Data of other types stays as the bytes listed.
            if (unicode_ && (*type == kRegSz || *type == kRegExpandSz || *type == kRegMultiSz)) {
                const auto text = Utf16LeBytesToUtf8(
                    {reinterpret_cast<const char*>(value.data.data()), value.data.size()});
                if (!text) Fail("string data is not UTF-16");
                value.data.assign(text->begin(), text->end());
            }
            return value;
        }
        if (Trim(rest) == "-") Fail("deleting values is not supported");
        Fail("unknown kind of value data (expected \"text\", dword:, hex: or hex(N):)");
    }

    // A comma-separated byte list, continued on the next line after a closing "\".
    std::vector<std::uint8_t> HexBytes(std::string_view first) {
        // NextLine moves lineNumber_ on, so a bad byte on a continued line is reported at the line
        // where the list starts.
        const int startLine = lineNumber_;
        std::string list(Trim(first));
        std::string_view next;
        // The backslash goes and the next line is joined on: "01,\" followed by "  02" becomes
        // "01,02". A backslash on the last line of the file just ends the list.
        while (!list.empty() && list.back() == '\\') {
            list.pop_back();
            if (!NextLine(next)) break;
            list += Trim(next);
        }
        std::vector<std::uint8_t> bytes;
        // A list with nothing in it is a value of zero bytes, not an error.
        if (Trim(list).empty()) return bytes;
        std::string_view items = list;
        for (;;) {
            const std::size_t comma = items.find(',');
            // An empty item is refused, so "01,,02" and a trailing comma both fail; a single digit
            // is accepted as a byte.
            const auto byte = ParseHexNumber(Trim(items.substr(0, comma)), 2);
            if (!byte) throw RegFileError(startLine, "bad byte in a hexadecimal list");
            bytes.push_back(static_cast<std::uint8_t>(*byte));
            if (comma == std::string_view::npos) return bytes;
            items.remove_prefix(comma + 1);
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int lineNumber_ = 0;
    bool unicode_ = false;
    RegistryDocument document_;
    RegistryKey* key_ = nullptr;  // valid until the next AddKey, which replaces it
};

// The file as UTF-8: converted into `converted` when it is UTF-16, else the bytes as
// they are, without a byte-order mark.
std::string_view Decode(std::string_view bytes, std::string& converted) {
    // The result points into converted here and into bytes otherwise, so the caller must keep both
    // alive while using it.
    if (bytes.starts_with("\xFF\xFE")) {
        auto text = Utf16LeBytesToUtf8(bytes.substr(2));
        if (!text) throw RegFileError(1, "the file is not valid UTF-16");
        converted = std::move(*text);
        return converted;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return bytes;
}

void CheckOneLine(std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("a registry name cannot hold a line break");
    }
}

// Escapes just the two characters that Parser::Quoted accepts after a backslash. Line breaks are
// not handled here: callers rule them out with CheckOneLine or IsQuotableString first.
void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void AppendHexBytes(std::string& out, const std::vector<std::uint8_t>& data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The break comes after the comma, before byte 25, 50 and so on. HexBytes joins the lines
        // at the backslash and trims the two spaces.
        if (i > 0) out += (i % kBytesPerLine == 0) ? ",\\\n  " : ",";
        out += kHexDigits[data[i] >> 4];
        out += kHexDigits[data[i] & 0xF];
    }
}

// The emptiness test must come before back() and end() - 1. Text with a NUL inside, such as "a",
// NUL, "b", NUL, is not quotable and is written as hex(1):61,00,62,00, since quotes would not show
// where the inner NUL was.
bool IsQuotableString(const RegistryValue& value) {
    const auto& d = value.data;
    return value.type == kRegSz && !d.empty() && d.back() == 0 &&
           std::none_of(d.begin(), d.end() - 1,
                        [](std::uint8_t c) { return c == 0 || c == '\n' || c == '\r'; });
}

void AppendData(std::string& out, const RegistryValue& value) {
    if (IsQuotableString(value)) {
        AppendQuoted(out,
                     {reinterpret_cast<const char*>(value.data.data()), value.data.size() - 1});
    } else if (value.type == kRegDword && value.data.size() == 4) {
        // Builds the number from the last byte down, the reverse of the parser: 1f 00 00 00 gives
        // dword:0000001f. Data of this type with another length goes to the last branch, which
        // keeps its bytes as they are.
        std::uint32_t number = 0;
        for (int i = 3; i >= 0; --i) number = number << 8 | value.data[static_cast<std::size_t>(i)];
        out += "dword:";
        for (int shift = 28; shift >= 0; shift -= 4) out += kHexDigits[(number >> shift) & 0xF];
    } else if (value.type == kRegBinary) {
        out += "hex:";
        AppendHexBytes(out, value.data);
    } else {
        std::string type;
        std::uint32_t n = value.type;
        // Digits come out lowest first and are put in front, so type 16 becomes "10". The loop
        // runs at least once, so type 0 still gets its digit.
        do {
            type.insert(type.begin(), kHexDigits[n & 0xF]);
            n >>= 4;
        } while (n != 0);
        out += "hex(" + type + "):";
        AppendHexBytes(out, value.data);
    }
}

}  // namespace

RegFileError::RegFileError(int line, const std::string& problem)
    : std::runtime_error("line " + std::to_string(line) + ": " + problem), line_(line) {}

RegistryDocument ParseRegFile(std::string_view bytes) {
    // Declared here because the parser reads through a view that may point into it until Run
    // returns.
    std::string converted;
    return Parser(Decode(bytes, converted)).Run();
}

std::string WriteRegFile(const RegistryDocument& document) {
    // Strings are held as UTF-8, and the version 5 header would make the parser take hex(1): data
    // as UTF-16.
    std::string out(kHeader4);
    out += '\n';
    for (const auto& key : document.Keys()) {
        CheckOneLine(key.Path());
        out += "\n[" + key.Path() + "]\n";
        for (const auto& entry : key.Values()) {
            CheckOneLine(entry.name);
            // The default value has an empty name and is written as "@", which ValueLine reads
            // back as an empty name.
            if (entry.name.empty()) {
                out += '@';
            } else {
                AppendQuoted(out, entry.name);
            }
            out += '=';
            AppendData(out, entry.value);
            out += '\n';
        }
    }
    out += '\n';
    return out;
}

}  // namespace vorpex::platform
