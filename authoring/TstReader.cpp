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

std::string ToUtf8(std::string_view line, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return std::string(line);
    const Utf8Of& table = Cp1251Utf8();
    std::string out(line.size() * 3, '\0');
    char* to = out.data();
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
    return out;
}

// The question line as plain text: "&&" is one "&", a lone "&" only underlines.
std::string QuestionPlain(std::string_view line, bool& mnemonic) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '&') {
            out += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '&') {
            out += '&';
            ++i;
        } else {
            mnemonic = true;
        }
    }
    return out;
}

}  // namespace

void ReadTst(const TestText& text, std::vector<Note>& notes, const QuestionSink& sink) {
    const std::size_t lines = text.LineCount();
    TestText::Cursor cursor = text.LinesFrom(0);
    std::size_t next = 0;     // the number of the line the cursor gives next, from 0
    bool opens = lines != 0;  // that line is a question's text: the first, or after a blank
    while (next < lines) {
        const std::string_view first = cursor.Next();
        ++next;
        if (!opens) {
            opens = first.empty() && next < lines;  // a blank last line opens nothing
            continue;
        }
        Question q;
        q.line = next;
        if (first.empty()) {
            notes.push_back({q.line, "пустая строка вместо текста вопроса: вопрос пропущен"});
            opens = next < lines;
            continue;
        }
        opens = false;
        bool mnemonic = false;
        q.text = QuestionPlain(ToUtf8(first, text.Encoding()), mnemonic);
        std::size_t marks = 0;
        while (next < lines) {
            const std::string_view raw = cursor.Next();
            ++next;
            if (raw.empty()) {
                opens = next < lines;
                break;
            }
            std::string line = ToUtf8(raw, text.Encoding());
            if (line.back() == '+') {
                line.pop_back();
                q.right = q.answers.size();
                ++marks;
            }
            q.answersAreHtml =
                q.answersAreHtml ||
                std::any_of(line.begin(), line.end(), [](char c) { return c == '<' || c == '&'; });
            q.answers.push_back(std::move(line));
        }
        if (q.answers.empty()) {
            notes.push_back({q.line, "вопрос без ответов: пропущен"});
            continue;
        }
        if (mnemonic) {
            notes.push_back({q.line,
                             "знак «&» в вопросе подчёркивает букву: в другом формате "
                             "его нет, он опущен"});
        }
        if (marks == 0) {
            notes.push_back({q.line,
                             "ни один ответ не отмечен: верным взят первый, как в "
                             "программе"});
        } else if (marks > 1) {
            notes.push_back({q.line,
                             "отмечено несколько ответов: верным взят последний, как в "
                             "программе"});
        }
        sink(std::move(q));
    }
    if (text.EndedAtNul()) {
        notes.push_back(
            {lines == 0 ? 1 : lines,
             "байт NUL: программа не читает файл дальше него, здесь тоже не прочитано"});
    }
}

std::vector<Question> ReadTst(const TestText& text, std::vector<Note>& notes) {
    std::vector<Question> questions;
    ReadTst(text, notes, [&](Question&& q) { questions.push_back(std::move(q)); });
    return questions;
}

}  // namespace vorpex::authoring
