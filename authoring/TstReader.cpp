// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdint>
#include <cstring>

#include "authoring/TstFormat.h"
#include "engine/text/Cp1251.h"
#include "engine/text/Utf8.h"

namespace vorpex::authoring {

namespace {

// Each byte's character as UTF-8: its bytes, then in the last place their number and, for
// "<" and "&", kMarkup.
constexpr char kMarkup = 4;
using Utf8Of = std::array<std::array<char, 4>, 256>;
const Utf8Of& Cp1251Utf8() {
    static const Utf8Of table = [] {
        Utf8Of t{};
        for (unsigned b = 0; b < 256; ++b) {
            std::string one;
            AppendUtf8(one, engine::Cp1251Char(static_cast<unsigned char>(b)));
            std::copy(one.begin(), one.end(), t[b].begin());
            t[b][3] = static_cast<char>(one.size() | (b == '<' || b == '&' ? kMarkup : 0));
        }
        return t;
    }();
    return table;
}

// Whether any of eight bytes is `c`.
bool HasByte(std::uint64_t word, unsigned char c) {
    const std::uint64_t x = word ^ (0x0101010101010101u * c);
    return ((x - 0x0101010101010101u) & ~x & 0x8080808080808080u) != 0;
}

// Appends a line of the test as UTF-8: eight ASCII bytes at a time as they are, any
// other byte by its four from the table, of which the next character overwrites those
// it does not need. Tells whether the line holds "<" or "&", markup to the list.
bool AppendUtf8Line(std::string& out, std::string_view line, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        out.append(line);
        return std::memchr(line.data(), '<', line.size()) != nullptr ||
               std::memchr(line.data(), '&', line.size()) != nullptr;
    }
    const Utf8Of& table = Cp1251Utf8();
    const std::size_t had = out.size();
    out.resize(had + line.size() * 3 + 1);
    char* to = out.data() + had;
    const char* from = line.data();
    const char* const end = from + line.size();
    char seen = 0;
    const auto one = [&] {
        const std::array<char, 4>& utf8 = table[static_cast<unsigned char>(*from++)];
        std::memcpy(to, utf8.data(), 4);
        seen |= utf8[3];
        to += utf8[3] & 3;
    };
    bool markup = false;
    while (end - from >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, from, 8);
        if ((word & 0x8080808080808080u) == 0) {
            markup = markup || HasByte(word, '<') || HasByte(word, '&');
            std::memcpy(to, from, 8);
            to += 8;
            from += 8;
        } else {
            for (int i = 0; i < 8; ++i) one();
        }
    }
    while (from != end) one();
    out.resize(static_cast<std::size_t>(to - out.data()));
    return markup || (seen & kMarkup) != 0;
}

// The question line as plain text, in place: "&&" is one "&", a lone "&" only underlines.
void MakeQuestionPlain(std::string& text, bool& mnemonic) {
    std::size_t to = text.find('&');
    if (to == std::string::npos) return;
    for (std::size_t i = to; i < text.size(); ++i) {
        if (text[i] != '&') {
            text[to++] = text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            text[to++] = '&';
            ++i;
        } else {
            mnemonic = true;
        }
    }
    text.resize(to);
}

}  // namespace

void ReadTst(const TestText& text, NoteSink& notes, const QuestionSink& sink) {
    const std::size_t lines = text.LineCount();
    TestText::Cursor cursor = text.LinesFrom(0);
    std::size_t next = 0;     // the number of the line the cursor gives next, from 0
    bool opens = lines != 0;  // that line is a question's text: the first, or after a blank
    Question q;
    while (next < lines) {
        const std::string_view first = cursor.Next();
        ++next;
        if (!opens) {
            opens = first.empty() && next < lines;  // a blank last line opens nothing
            continue;
        }
        q.Clear();
        q.line = next;
        if (first.empty()) {
            notes.Add({q.line, "пустая строка вместо текста вопроса: вопрос пропущен"});
            opens = next < lines;
            continue;
        }
        opens = false;
        bool mnemonic = false;
        AppendUtf8Line(q.text, first, text.Encoding());
        MakeQuestionPlain(q.text, mnemonic);
        std::size_t marks = 0;
        while (next < lines) {
            const std::string_view raw = cursor.Next();
            ++next;
            if (raw.empty()) {
                opens = next < lines;
                break;
            }
            // "+" is the same byte in both encodings.
            const bool marked = raw.back() == '+';
            const std::string_view answer = marked ? raw.substr(0, raw.size() - 1) : raw;
            const bool markup = AppendUtf8Line(q.AddAnswer(), answer, text.Encoding());
            q.answersAreHtml = q.answersAreHtml || markup;
            if (marked) {
                q.right = q.answers.size() - 1;
                ++marks;
            }
        }
        if (q.answers.empty()) {
            notes.Add({q.line, "вопрос без ответов: пропущен"});
            continue;
        }
        if (mnemonic) {
            notes.Add({q.line,
                       "знак «&» в вопросе подчёркивает букву: в другом формате "
                       "его нет, он опущен"});
        }
        if (marks == 0) {
            notes.Add({q.line,
                       "ни один ответ не отмечен: верным взят первый, как в "
                       "программе"});
        } else if (marks > 1) {
            notes.Add({q.line,
                       "отмечено несколько ответов: верным взят последний, как в "
                       "программе"});
        }
        sink(q);
    }
    if (text.EndedAtNul()) {
        notes.Add({lines == 0 ? 1 : lines,
                   "байт NUL: программа не читает файл дальше него, здесь тоже не прочитано"});
    }
}

std::vector<Question> ReadTst(const TestText& text, std::vector<Note>& notes) {
    return ReadEach(notes,
                    [&](NoteSink& list, const QuestionSink& sink) { ReadTst(text, list, sink); });
}

}  // namespace vorpex::authoring
