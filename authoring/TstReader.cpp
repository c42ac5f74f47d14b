// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "authoring/TstFormat.h"
#include "engine/text/Cp1251.h"
#include "engine/text/Utf8.h"

namespace vorpex::authoring {

namespace {

// Each byte's character as UTF-8: its length, then its bytes.
using Utf8Of = std::array<std::array<char, 4>, 256>;
const Utf8Of& Cp1251Utf8() {
    static const Utf8Of table = [] {
        Utf8Of t{};
        for (unsigned b = 0; b < 256; ++b) {
            std::string one;
            AppendUtf8(one, engine::Cp1251Char(static_cast<unsigned char>(b)));
            t[b][0] = static_cast<char>(one.size());
            std::copy(one.begin(), one.end(), t[b].begin() + 1);
        }
        return t;
    }();
    return table;
}

// Appends a line of the test as UTF-8.
void AppendUtf8Line(std::string& out, std::string_view line, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        out.append(line);
        return;
    }
    const Utf8Of& table = Cp1251Utf8();
    const std::size_t had = out.size();
    out.resize(had + line.size() * 3);
    char* to = out.data() + had;
    for (const char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            *to++ = c;
        } else {
            const std::array<char, 4>& utf8 = table[b];
            to[0] = utf8[1];
            to[1] = utf8[2];
            to[2] = utf8[3];
            to += utf8[0];
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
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
            std::string& line = q.AddAnswer();
            AppendUtf8Line(line, raw, text.Encoding());
            if (line.back() == '+') {
                line.pop_back();
                q.right = q.answers.size() - 1;
                ++marks;
            }
            q.answersAreHtml =
                q.answersAreHtml ||
                std::any_of(line.begin(), line.end(), [](char c) { return c == '<' || c == '&'; });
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
