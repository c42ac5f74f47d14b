// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "authoring/HtmlText.h"
#include "authoring/TstFormat.h"
#include "engine/text/Cp1251.h"
#include "engine/text/Utf8.h"

namespace vorpex::authoring {

namespace {

// Only what the list reads as markup: "&" and "<".
void AppendForList(std::string& out, std::string_view plain) {
    for (const char c : plain) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else {
            out += c;
        }
    }
}

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

// The byte of a character past ASCII and the Cyrillic letters, by a search in order.
std::optional<unsigned char> OtherCp1251(char32_t c) {
    static const std::vector<std::pair<char32_t, unsigned char>> sorted = [] {
        std::vector<std::pair<char32_t, unsigned char>> v;
        for (unsigned b = 0x80; b < 0xC0; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            v.emplace_back(engine::Cp1251Char(byte), byte);
        }
        std::sort(v.begin(), v.end());
        return v;
    }();
    const auto it =
        std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(c, '\0'),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    if (it == sorted.end() || it->first != c) return std::nullopt;
    return it->second;
}

// UTF-8 to Windows-1251, appended, "?" for what the code page lacks; tells whether anything
// was. Cyrillic letters, nearly all of a Russian test, are taken by their two bytes.
void AppendCp1251(std::string& out, std::string_view utf8, bool& lost) {
    const std::size_t start = out.size();
    out.resize(start + utf8.size());
    char* to = out.data() + start;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[at]);
        if (b < 0x80) {
            *to++ = utf8[at++];
            continue;
        }
        const auto next = at + 1 < utf8.size() ? static_cast<unsigned char>(utf8[at + 1]) : 0u;
        if (b == 0xD0 && next >= 0x90 && next <= 0xBF) {
            *to++ = static_cast<char>(0xC0 + (next - 0x90));
            at += 2;
            continue;
        }
        if (b == 0xD1 && next >= 0x80 && next <= 0x8F) {
            *to++ = static_cast<char>(0xF0 + (next - 0x80));
            at += 2;
            continue;
        }
        const char32_t c = NextUtf8(utf8, at);
        if (const std::optional<unsigned char> byte = OtherCp1251(c)) {
            *to++ = static_cast<char>(*byte);
        } else {
            *to++ = '?';
            lost = true;
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

// Whether a line of the block is longer than the program reads, in its characters.
bool HasLongLine(std::string_view block, bool utf8) {
    for (std::size_t start = 0; start < block.size();) {
        const std::size_t end = std::min(block.find("\r\n", start), block.size());
        const std::string_view line = block.substr(start, end - start);
        if ((utf8 ? Utf8Length(line) : line.size()) > TestText::kMaxLineLength) return true;
        start = end + 2;
    }
    return false;
}

class TstWriter : public TextWriter {
  public:
    TstWriter(ByteSink& out, NoteSink& notes, bool utf8) : TextWriter(out, notes), utf8_(utf8) {}

    void Add(const Question& q) override {
        std::string& block = block_;
        block.clear();
        bool tags = false;
        const std::string text = OneLine(q.textIsHtml ? HtmlToPlain(q.text, &tags) : q.text);
        for (const char c : text) {
            block += c;
            if (c == '&') block += '&';
        }
        if (text.empty()) block += ' ';
        block += "\r\n";
        for (std::size_t i = 0; i < q.answers.size(); ++i) {
            const std::size_t start = block.size();
            if (q.answersAreHtml) {
                block += q.answers[i];
            } else {
                AppendForList(block, q.answers[i]);
            }
            for (std::size_t c = start; c < block.size(); ++c) {
                if (block[c] == '\r' || block[c] == '\n') block[c] = ' ';
            }
            if (i == q.right) {
                block += '+';
            } else if (block.size() != start && block.back() == '+') {
                block.replace(block.size() - 1, 1, "&#43;");
            } else if (block.size() == start) {
                block += ' ';
            }
            block += "\r\n";
        }
        bool lost = false;
        std::string& out_ = Out();
        const std::size_t start = out_.size();
        if (wrote_) out_ += "\r\n";
        if (utf8_) {
            out_ += block;
        } else {
            AppendCp1251(out_, block, lost);
        }
        const std::string_view written = std::string_view(out_).substr(start);
        // The program would read these otherwise: the rest of the test cut at a NUL, a
        // long line's end (and its mark) dropped.
        if (written.find('\0') != std::string_view::npos) {
            out_.resize(start);
            return Skip(q.line, "знак NUL в тексте: программа не прочтёт дальше, вопрос пропущен");
        }
        // No line of a block this short can be too long.
        if (written.size() > TestText::kMaxLineLength && HasLongLine(written, utf8_)) {
            out_.resize(start);
            return Skip(q.line,
                        "строка длиннее 4096 знаков: программа прочтёт только её начало, "
                        "вопрос пропущен");
        }
        if (tags) Tell(q.line, "разметка в тексте вопроса не переносится: опущена");
        if (text.empty()) {
            Tell(q.line, "у вопроса нет текста: записан пробел, иначе он слился бы с предыдущим");
        }
        if (lost) {
            Tell(q.line,
                 "знаки, которых нет в Windows-1251, записаны как «?» (--utf8 сохранит их)");
        }
        Pass();
    }

  private:
    bool utf8_;
    std::string block_;
};

}  // namespace

std::unique_ptr<QuestionWriter> MakeTstWriter(ByteSink& out, NoteSink& notes, bool utf8) {
    return std::make_unique<TstWriter>(out, notes, utf8);
}

std::string WriteTst(const std::vector<Question>& questions, bool utf8, std::vector<Note>& notes) {
    return WriteEach<TstWriter>(questions, notes, utf8);
}

}  // namespace vorpex::authoring
