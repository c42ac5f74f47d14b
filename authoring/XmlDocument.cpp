// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/XmlDocument.h"

#include <cstdlib>

#include "authoring/HtmlText.h"
#include "engine/text/Utf8.h"

namespace vorpex::authoring {

// Reads a small XML text into a tree of elements by recursive descent, and escapes text for
// writing XML. ParseXml() runs a Parser whose methods share one position, at_, that moves only
// forward. Element() calls itself for each child and passes character data and attribute values
// through Decode(). Errors are thrown by Fail() and caught in Parse(), which returns the message
// and a line in place of the tree. The lookups on an element give the first exact match by name,
// or null or an empty optional.
const XmlElement* XmlElement::Child(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

std::optional<std::string> XmlElement::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return value;
    }
    return std::nullopt;
}

namespace {

// Element() recurses once per level, so this bounds the stack a deeply nested text can use. The
// root is at depth 0.
constexpr std::size_t kMaxDepth = 256;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameChar(char c) {
    // A name runs up to the first of these characters, so a colon or the bytes of a Cyrillic
    // letter are part of it.
    return !IsSpace(c) && c != '>' && c != '/' && c != '=' && c != '<' && c != '"' && c != '\'';
}

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    XmlResult Parse() {
        XmlResult result;
        try {
            SkipProlog();
            if (!Peek("<")) Fail("нет корневого элемента");
            result.root = Element(0);
            SkipMisc();
            if (at_ != text_.size()) Fail("текст после корневого элемента");
        } catch (const Failure&) {
            // When text follows the root element, the tree is already built and has to be dropped
            // here.
            result.root.reset();
            result.error = error_;
            result.errorLine = Line();
        }
        return result;
    }

  private:
    // Carries nothing: the message waits in error_, and at_ stays where parsing stopped, which
    // gives the line.
    struct Failure {};

    [[noreturn]] void Fail(std::string why) {
        error_ = std::move(why);
        throw Failure{};
    }

    // substr() throws when at_ is past the end, so at_ must never exceed the size. At the size
    // itself the view is empty and the answer is false.
    bool Peek(std::string_view what) const { return text_.substr(at_, what.size()) == what; }

    std::size_t Line() {
        // Counting resumes where the last call stopped, so each line break is counted once however
        // many elements ask. This works only because at_ never goes back.
        for (; counted_ < at_ && counted_ < text_.size(); ++counted_) {
            if (text_[counted_] == '\n') ++line_;
        }
        return line_;
    }

    void SkipSpace() {
        while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    }

    void SkipPast(std::string_view end, const char* what) {
        const std::size_t found = text_.find(end, at_);
        if (found == std::string_view::npos) Fail(std::string("не закрыт ") + what);
        at_ = found + end.size();
    }

    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (Peek("<?")) {
                SkipPast("?>", "заголовок «<?»");
            } else if (Peek("<!--")) {
                SkipPast("-->", "комментарий");
            } else if (Peek("<!DOCTYPE") || Peek("<!doctype")) {
                Fail("объявление DOCTYPE не принимается");
            } else {
                return;
            }
        }
    }

    void SkipProlog() {
        // A UTF-8 byte order mark is stepped over, since it is not white space to SkipSpace().
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        SkipMisc();
    }

    std::string Name() {
        const std::size_t start = at_;
        while (at_ < text_.size() && IsNameChar(text_[at_])) ++at_;
        if (at_ == start) Fail("нет имени элемента или атрибута");
        return std::string(text_.substr(start, at_ - start));
    }

    // Character data up to `end` with its entities decoded.
    void Decode(std::string_view raw, std::string& out) {
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '&') {
                out += raw[i];
                continue;
            }
            const std::size_t semi = raw.find(';', i);
            // The limit keeps a lone "&" from pairing with a distant semicolon. The longest code,
            // "&#x10FFFF;", has its semicolon 9 places on. When decoding fails, at_ still stands
            // at the start of the value or text piece, so that is the line reported.
            if (semi == std::string_view::npos || semi - i > 12) Fail("знак «&» без «;»");
            const std::string_view name = raw.substr(i + 1, semi - i - 1);
            if (name == "lt") {
                out += '<';
            } else if (name == "gt") {
                out += '>';
            } else if (name == "amp") {
                out += '&';
            } else if (name == "quot") {
                out += '"';
            } else if (name == "apos") {
                out += '\'';
            } else if (name.size() >= 2 && name[0] == '#') {
                const bool hex = name[1] == 'x';
                const std::string digits(name.substr(hex ? 2 : 1));
                char* end = nullptr;
                const unsigned long c = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
                // Zero, surrogates and values above 0x10FFFF are refused, as they are not
                // characters XML can hold. For "&#x41;" the digits are "41" and c is 65, the
                // letter A.
                if (digits.empty() || *end != '\0' || c == 0 || c > 0x10FFFF ||
                    (c >= 0xD800 && c < 0xE000))
                    Fail("неверная ссылка на знак «&" + std::string(name) + ";»");
                AppendUtf8(out, static_cast<char32_t>(c));
            } else {
                Fail("неизвестная сущность «&" + std::string(name) + ";»");
            }
            // Decoded output is not read again, so "&amp;lt;" becomes the text "&lt;" and not "<".
            i = semi;
        }
    }

    std::unique_ptr<XmlElement> Element(std::size_t depth) {
        if (depth >= kMaxDepth) Fail("элементы вложены слишком глубоко");
        auto element = std::make_unique<XmlElement>();
        // Taken before the tag is read, so it is the line of the "<" even when the attributes span
        // several lines.
        element->line = Line();
        ++at_;  // '<'
        element->name = Name();
        for (;;) {
            SkipSpace();
            if (Peek("/>")) {
                at_ += 2;
                return element;
            }
            if (Peek(">")) {
                ++at_;
                break;
            }
            std::string key = Name();
            SkipSpace();
            if (!Peek("=")) Fail("у атрибута «" + key + "» нет значения");
            ++at_;
            SkipSpace();
            if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\''))
                Fail("значение атрибута «" + key + "» не в кавычках");
            const char quote = text_[at_++];
            // Only the same kind of quote ends the value, so the other kind may stand inside it.
            // The end is found before decoding, so "&quot;" does not close the value.
            const std::size_t end = text_.find(quote, at_);
            if (end == std::string_view::npos) Fail("не закрыты кавычки атрибута «" + key + "»");
            std::string value;
            Decode(text_.substr(at_, end - at_), value);
            at_ = end + 1;
            element->attributes.emplace_back(std::move(key), std::move(value));
        }
        for (;;) {
            const std::size_t open = text_.find('<', at_);
            if (open == std::string_view::npos) Fail("не закрыт элемент «" + element->name + "»");
            // Pieces around child elements are joined in one string: "<a>x<b/>y</a>" gives "xy"
            // for a, and where b stood between them is not kept.
            Decode(text_.substr(at_, open - at_), element->text);
            at_ = open;
            if (Peek("</")) {
                at_ += 2;
                if (Name() != element->name)
                    Fail("закрыт не тот элемент, что открыт: «" + element->name + "»");
                SkipSpace();
                if (!Peek(">")) Fail("нет «>» после закрывающего тега");
                ++at_;
                return element;
            }
            if (Peek("<![CDATA[")) {
                at_ += 9;
                const std::size_t end = text_.find("]]>", at_);
                if (end == std::string_view::npos) Fail("не закрыт блок CDATA");
                // Copied without Decode(), so "&lt;" inside CDATA stays four characters.
                element->text.append(text_.substr(at_, end - at_));
                at_ = end + 3;
            } else if (Peek("<!--")) {
                SkipPast("-->", "комментарий");
            } else if (Peek("<?")) {
                // The "<!" test must come after those for CDATA and comments, which begin the same
                // way.
                SkipPast("?>", "заголовок «<?»");
            } else if (Peek("<!")) {
                Fail("объявление внутри документа не принимается");
            } else {
                // at_ is on the "<", which the call steps over without checking.
                element->children.push_back(Element(depth + 1));
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t counted_ = 0;
    std::size_t line_ = 1;
    std::string error_;
};

}  // namespace

XmlResult ParseXml(std::string_view text) {
    // The tree holds its own copies of the strings, so it may outlive the text.
    return Parser(text).Parse();
}

std::string EscapeXml(std::string_view text) {
    std::string out;
    for (const char c : EscapeHtml(text)) {
        if (c == '"') {
            // Quotes are replaced after EscapeHtml() has run, or the "&" of "&quot;" would itself
            // be escaped.
            out += "&quot;";
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            out += "\uFFFD";  // XML has no way at all to hold the other control characters
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace vorpex::authoring
