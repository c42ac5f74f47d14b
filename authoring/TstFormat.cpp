// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/TstFormat.h"

#include <algorithm>

#include "authoring/HtmlText.h"
#include "engine/text/Cp1251Text.h"
#include "engine/text/Utf8.h"

namespace vorpex::authoring {

namespace {

std::string ToUtf8(std::string_view line, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? std::string(line) : Cp1251ToUtf8(line);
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

// Only what the list reads as markup: "&" and "<".
std::string EscapeForList(std::string_view plain) {
    std::string out;
    for (const char c : plain) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else {
            out += c;
        }
    }
    return out;
}

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

// UTF-8 to Windows-1251, "?" for what the code page lacks; tells whether anything was.
std::string ToCp1251(std::string_view utf8, bool& lost) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<unsigned char> byte = UnicodeToCp1251(NextUtf8(utf8, at));
        if (byte) {
            out += static_cast<char>(*byte);
        } else {
            out += '?';
            lost = true;
        }
    }
    return out;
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

}  // namespace

std::vector<Question> ReadTst(const TestText& text, std::vector<Note>& notes) {
    std::vector<Question> questions;
    const std::size_t lines = text.LineCount();
    for (std::int32_t k = 0; k <= text.BlankCount() && lines != 0; ++k) {
        const std::size_t j = text.QuestionTextLine(k);
        Question q;
        q.line = j + 1;
        bool mnemonic = false;
        q.text = QuestionPlain(ToUtf8(text.Line(j), text.Encoding()), mnemonic);
        std::size_t marks = 0;
        for (std::size_t a = j + 1; a < lines; ++a) {
            std::string line = ToUtf8(text.Line(a), text.Encoding());
            if (line.empty()) break;
            if (line.back() == '+') {
                line.pop_back();
                q.right = q.answers.size();
                ++marks;
            }
            if (line.find_first_of("<&") != std::string::npos) q.answersAreHtml = true;
            q.answers.push_back(std::move(line));
        }
        if (text.Line(j).empty()) {
            notes.push_back({q.line, "пустая строка вместо текста вопроса: вопрос пропущен"});
            continue;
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
        questions.push_back(std::move(q));
    }
    if (text.EndedAtNul()) {
        notes.push_back(
            {lines == 0 ? 1 : lines,
             "байт NUL: программа не читает файл дальше него, здесь тоже не прочитано"});
    }
    return questions;
}

std::string WriteTst(const std::vector<Question>& questions, bool utf8, std::vector<Note>& notes) {
    std::string out;
    for (const Question& q : questions) {
        std::string block;
        bool tags = false;
        std::string text = OneLine(q.textIsHtml ? HtmlToPlain(q.text, &tags) : q.text);
        std::string line;
        for (const char c : text) line += c == '&' ? std::string("&&") : std::string(1, c);
        if (line.empty()) line = " ";
        block += line + "\r\n";
        for (std::size_t i = 0; i < q.answers.size(); ++i) {
            std::string answer =
                OneLine(q.answersAreHtml ? q.answers[i] : EscapeForList(q.answers[i]));
            if (i == q.right) {
                answer += '+';
            } else if (!answer.empty() && answer.back() == '+') {
                answer.replace(answer.size() - 1, 1, "&#43;");
            } else if (answer.empty()) {
                answer = " ";
            }
            block += answer + "\r\n";
        }
        bool lost = false;
        if (!utf8) block = ToCp1251(block, lost);
        // The program would read these otherwise: the rest of the test cut at a NUL, a
        // long line's end (and its mark) dropped.
        if (block.find('\0') != std::string::npos) {
            notes.push_back({q.line,
                             "знак NUL в тексте: программа не прочтёт дальше, вопрос "
                             "пропущен",
                             true});
            continue;
        }
        if (HasLongLine(block, utf8)) {
            notes.push_back({q.line,
                             "строка длиннее 4096 знаков: программа прочтёт только её "
                             "начало, вопрос пропущен",
                             true});
            continue;
        }
        if (tags) notes.push_back({q.line, "разметка в тексте вопроса не переносится: опущена"});
        if (text.empty()) {
            notes.push_back({q.line,
                             "у вопроса нет текста: записан пробел, иначе он слился бы "
                             "с предыдущим"});
        }
        if (lost) {
            notes.push_back({q.line,
                             "знаки, которых нет в Windows-1251, записаны как «?» "
                             "(--utf8 сохранит их)"});
        }
        if (!out.empty()) out += "\r\n";
        out += block;
    }
    return out;
}

}  // namespace vorpex::authoring
