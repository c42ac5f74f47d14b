// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/JsonDocument.h"

#include <charconv>
#include <cmath>

#include "engine/text/Utf8.h"
#include "engine/text/Utf8Sequence.h"

namespace vorpex::records {

using Kind = JsonRef::Kind;

// Parses JSON by recursive descent into one vector of nodes in document order, and reads it back
// through light references made of a document pointer and a node index. A container's node is
// followed by its whole subtree, and its end index lets a lookup jump over nested values. Strings
// without escapes are views into the text given to Parse, so that text must outlive their use; the
// others are views into the document's own buffer. A new Parse replaces all of this, so references
// and views from before it must not be used.
JsonRef::Kind JsonRef::Type() const {
    return node_ == JsonDocument::kNone ? Kind::Missing : document_->nodes_[node_].kind;
}

double JsonRef::Number() const {
    return Is(Kind::Number) ? document_->nodes_[node_].number : 0;
}

std::string_view JsonRef::String() const {
    return Is(Kind::String) ? document_->nodes_[node_].text : std::string_view{};
}

// Keys and values alternate, so each step compares one key and then jumps over its value. A
// missing reference fails the kind test, which lets lookups be chained through absent keys without
// a test at each level.
JsonRef JsonRef::operator[](std::string_view key) const {
    if (!Is(Kind::Object)) return {document_, JsonDocument::kNone};
    const auto& nodes = document_->nodes_;
    const std::uint32_t end = nodes[node_].end;
    for (std::uint32_t at = node_ + 1; at < end;) {
        const std::uint32_t value = at + 1;
        if (nodes[at].text == key) return {document_, value};
        const Kind kind = nodes[value].kind;
        // In {"a":[1,2],"b":3} the object is node 0, "a" 1, the array 2, its numbers 3 and 4, "b"
        // 5 and its value 6; the array's end of 5 leads straight to "b".
        at = kind == Kind::Array || kind == Kind::Object ? nodes[value].end : value + 1;
    }
    return {document_, JsonDocument::kNone};
}

// Only direct children are collected; deeper ones are stepped over through end. A scalar or a
// missing value gives an empty list.
std::vector<JsonRef> JsonRef::Items() const {
    std::vector<JsonRef> items;
    const Kind kind = Type();
    if (kind != Kind::Array && kind != Kind::Object) return items;
    const auto& nodes = document_->nodes_;
    const std::uint32_t end = nodes[node_].end;
    for (std::uint32_t at = node_ + 1; at < end;) {
        if (kind == Kind::Object) ++at;  // the key
        items.push_back({document_, at});
        const Kind item = nodes[at].kind;
        at = item == Kind::Array || item == Kind::Object ? nodes[at].end : at + 1;
    }
    return items;
}

// Holds the read position for one Parse call and writes straight into the document's nodes and
// buffer. Failures leave by exception, so the methods return no error results.
class JsonDocument::Parser {
  public:
    Parser(JsonDocument& document, std::string_view text) : doc_(document), text_(text) {}

    void Document() {
        SkipSpace();
        Value(0);
        SkipSpace();
        // Exactly one value is allowed: "1 2" fails here.
        if (at_ != text_.size()) Fail("лишний текст после значения");
    }

  private:
    [[noreturn]] void Fail(const char* why) const {
        // The position is counted from 1 and taken from at_, so code that has already moved on
        // must set at_ back first, as Check does.
        throw JsonError("не JSON (байт " + std::to_string(at_ + 1) + "): " + why);
    }

    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' ||
                                      text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    std::uint32_t Add(Kind kind) {
        // Keeps every index below kNone, which marks a missing value, and lets end fit in 32 bits.
        if (doc_.nodes_.size() >= kNone - 1) Fail("слишком много значений");
        doc_.nodes_.push_back({kind, 0, 0, {}});
        // An index rather than a reference, because a later push_back may move the nodes.
        return static_cast<std::uint32_t>(doc_.nodes_.size() - 1);
    }

    bool Take(std::string_view word) {
        // Near the end of the text substr is shorter than word and does not match; at_ then stays
        // where it was.
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    // Expects white space to be skipped already, and leaves at_ just past the value.
    void Value(int depth) {
        if (at_ >= text_.size()) Fail("текст кончился раньше значения");
        switch (text_[at_]) {
            case '{':
                return Container(depth, '}');
            case '[':
                return Container(depth, ']');
            case '"': {
                const std::uint32_t node = Add(Kind::String);
                doc_.nodes_[node].text = StringText();
                return;
            }
            case 't':
                // Letters stuck to the word, as in "truex", are refused by the caller, which
                // expects a separator, a closing bracket or the end.
                if (!Take("true")) Fail("неизвестное слово");
                Add(Kind::True);
                return;
            case 'f':
                if (!Take("false")) Fail("неизвестное слово");
                Add(Kind::False);
                return;
            case 'n':
                if (!Take("null")) Fail("неизвестное слово");
                Add(Kind::Null);
                return;
            default:
                NumberValue();
        }
    }

    void Container(int depth, char close) {
        // Bounds the recursion between Value and Container, which the input could otherwise drive
        // until the stack runs out. The outermost container has depth 0, so 64 levels pass and the
        // 65th is refused.
        if (depth >= kMaxDepth) Fail("вложено слишком глубоко");
        const bool object = close == '}';
        const std::uint32_t node = Add(object ? Kind::Object : Kind::Array);
        ++at_;
        SkipSpace();
        // The only place where a container may close without a value before it: after a comma the
        // loop demands another one, so "[1,]" is refused.
        if (at_ < text_.size() && text_[at_] == close) {
            ++at_;
        } else {
            for (;;) {
                if (object) {
                    if (at_ >= text_.size() || text_[at_] != '"') Fail("ожидался ключ в кавычках");
                    const std::uint32_t key = Add(Kind::String);
                    doc_.nodes_[key].text = StringText();
                    SkipSpace();
                    if (at_ >= text_.size() || text_[at_] != ':') Fail("ожидалось «:»");
                    ++at_;
                    SkipSpace();
                }
                Value(depth + 1);
                SkipSpace();
                if (at_ >= text_.size()) Fail("текст кончился внутри значения");
                if (text_[at_] == close) {
                    ++at_;
                    break;
                }
                if (text_[at_] != ',') Fail("ожидалась «,»");
                ++at_;
                SkipSpace();
            }
        }
        // Known only once all children are added; an empty container gets node + 1.
        doc_.nodes_[node].end = static_cast<std::uint32_t>(doc_.nodes_.size());
    }

    // The grammar is checked by hand first, because from_chars alone would take forms that JSON
    // forbids, such as "01" or "1.".
    void NumberValue() {
        const std::size_t start = at_;
        auto digits = [&] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ - from;
        };
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        const std::size_t intStart = at_;
        const std::size_t intDigits = digits();
        // Any character that starts no value ends up here as well, hence the general message.
        if (intDigits == 0) Fail("ожидалось значение");
        if (intDigits > 1 && text_[intStart] == '0') Fail("число с лишним нулём впереди");
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (digits() == 0) Fail("нет цифр после точки");
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (digits() == 0) Fail("нет цифр в показателе");
        }
        double value = 0;
        const auto result = std::from_chars(text_.data() + start, text_.data() + at_, value);
        // A number too large for a double, such as 1e999, is refused rather than stored as
        // infinity.
        if (result.ec != std::errc{} || !std::isfinite(value)) Fail("число вне пределов");
        doc_.nodes_[Add(Kind::Number)].number = value;
    }

    unsigned Hex4() {
        // at_ is at most text_.size() here, so the subtraction cannot wrap.
        if (text_.size() - at_ < 4) Fail("неполная \\u-последовательность");
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                Fail("не шестнадцатеричная цифра в \\u");
            }
        }
        return value;
    }

    // The string at at_ (on its opening quote), decoded: a view into the text when it has
    // no escapes, else into the decoded buffer.
    std::string_view StringText() {
        ++at_;
        const std::size_t start = at_;
        for (;;) {
            if (at_ >= text_.size()) Fail("строка не закрыта");
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                // at_++ gives the position of the quote for the length, then steps past it.
                return text_.substr(start, at_++ - start);
            }
            if (c == '\\') break;
            Check(c);
        }
        // At the first escape the part read so far is copied and the rest is decoded behind it.
        // The buffer is shared by all strings of the document, so from marks where this one
        // begins.
        const std::size_t from = doc_.decoded_.size();
        doc_.decoded_.append(text_.substr(start, at_ - start));
        for (;;) {
            if (at_ >= text_.size()) Fail("строка не закрыта");
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                // Nothing has been appended after this string yet, so the rest of the buffer is
                // exactly its text.
                return std::string_view(doc_.decoded_).substr(from);
            }
            if (c != '\\') {
                const std::size_t begin = at_;
                Check(c);
                // Check has moved at_ past a whole character, so a multi-byte sequence is copied
                // in one piece.
                doc_.decoded_.append(text_.substr(begin, at_ - begin));
                continue;
            }
            if (++at_ >= text_.size()) Fail("строка не закрыта");
            const char e = text_[at_++];
            switch (e) {
                case '"':
                    doc_.decoded_ += '"';
                    break;
                case '\\':
                    doc_.decoded_ += '\\';
                    break;
                case '/':
                    doc_.decoded_ += '/';
                    break;
                case 'b':
                    doc_.decoded_ += '\b';
                    break;
                case 'f':
                    doc_.decoded_ += '\f';
                    break;
                case 'n':
                    doc_.decoded_ += '\n';
                    break;
                case 'r':
                    doc_.decoded_ += '\r';
                    break;
                case 't':
                    doc_.decoded_ += '\t';
                    break;
                case 'u': {
                    char32_t code = Hex4();
                    // A low half is valid only after a high one, which reads it itself below.
                    if (code >= 0xDC00 && code <= 0xDFFF)
                        Fail("одиночная половина суррогатной пары");
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        if (!Take("\\u")) Fail("одиночная половина суррогатной пары");
                        const char32_t low = Hex4();
                        if (low < 0xDC00 || low > 0xDFFF)
                            Fail("одиночная половина суррогатной пары");
                        // D834 and DD1E give 0x10000 + 0xD000 + 0x11E = U+1D11E.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    // Six bytes of escape become at most three of UTF-8, and the twelve of a pair
                    // become four, which keeps the buffer within its reserved size.
                    AppendUtf8(doc_.decoded_, code);
                    break;
                }
                default:
                    Fail("неизвестная \\-последовательность");
            }
        }
    }

    // One character of a string, moving past it: no raw control characters, only
    // well-formed UTF-8.
    void Check(unsigned char c) {
        if (c < 0x20) Fail("управляющий символ в строке");
        if (c < 0x80) {
            ++at_;
            return;
        }
        const Utf8Lead rule = Utf8LeadRule(c);
        const std::size_t start = at_;
        // U+FFFD written in the text itself takes three bytes, so the length tells it from a
        // replacement for a malformed byte.
        if (rule.length == 1 || (NextUtf8(text_, at_) == U'\uFFFD' && at_ - start == 1)) {
            // Back to the start of the bad character, so that the message gives its position.
            at_ = start;
            Fail("байты не по правилам UTF-8");
        }
    }

    JsonDocument& doc_;
    std::string_view text_;
    std::size_t at_ = 0;
};

void JsonDocument::Parse(std::string_view text) {
    nodes_.clear();
    decoded_.clear();
    // No decoded string is longer than its escaped form, so this never reallocates.
    decoded_.reserve(text.size());
    try {
        Parser(*this, text).Document();
    } catch (...) {
        // Containers left open still have end 0 and must not be walked. Without nodes, Root()
        // gives a missing value after a failure.
        nodes_.clear();
        throw;
    }
}

}  // namespace vorpex::records
