// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/AikenFormat.h"

#include "authoring/HtmlText.h"
#include "authoring/TextLines.h"

namespace vorpex::authoring {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// "A) text" or "A. text": the letter, and the text.
bool Choice(std::string_view line, char& letter, std::string_view& text) {
    if (line.size() < 2 || line[0] < 'A' || line[0] > 'Z' || (line[1] != ')' && line[1] != '.'))
        return false;
    if (line.size() > 2 && line[2] != ' ' && line[2] != '\t') return false;
    letter = line[0];
    text = Trim(line.substr(2));
    return true;
}

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

}  // namespace

std::vector<Question> ReadAiken(std::string_view text, std::vector<Note>& notes) {
    std::vector<Question> questions;
    Question q;
    std::string letters;
    bool open = false;    // a question line has been read
    bool broken = false;  // skipping to the next blank line or ANSWER
    ForEachLine(text, [&](std::string_view raw, std::size_t number) {
        const std::string_view line = Trim(raw);
        if (line.empty()) {
            if (open && !broken) {
                notes.push_back({q.line, "нет строки «ANSWER:»: вопрос пропущен"});
            }
            open = broken = false;
            return;
        }
        if (broken) return;
        if (!open) {
            q = Question{};
            q.line = number;
            q.text = std::string(line);
            letters.clear();
            open = true;
            return;
        }
        char letter = 0;
        std::string_view choice;
        if (Choice(line, letter, choice)) {
            letters += letter;
            q.answers.emplace_back(choice);
            return;
        }
        if (line.starts_with("ANSWER:")) {
            const std::string_view answer = Trim(line.substr(7));
            const std::size_t at = answer.size() == 1 ? letters.find(answer[0]) : std::string::npos;
            if (q.answers.empty() || at == std::string::npos) {
                notes.push_back({number,
                                 "«ANSWER:» не называет ни одного из вариантов: вопрос "
                                 "пропущен"});
            } else {
                q.right = at;
                questions.push_back(std::move(q));
            }
            open = false;
            return;
        }
        notes.push_back({number, "строка не вариант «A) …» и не «ANSWER:»: вопрос пропущен"});
        broken = true;
    });
    if (open && !broken) notes.push_back({q.line, "нет строки «ANSWER:»: вопрос пропущен"});
    return questions;
}

std::string WriteAiken(const std::vector<Question>& questions, std::vector<Note>& notes) {
    std::string out;
    for (const Question& q : questions) {
        if (q.answers.size() > 26) {
            notes.push_back({q.line, "больше 26 ответов: в Aiken не помещается, пропущено"});
            continue;
        }
        bool tags = false;
        const std::string text = OneLine(q.textIsHtml ? HtmlToPlain(q.text, &tags) : q.text);
        std::string block = (text.empty() ? std::string("?") : text) + "\n";
        for (std::size_t i = 0; i < q.answers.size(); ++i) {
            bool answerTags = false;
            const std::string answer =
                OneLine(q.answersAreHtml ? HtmlToPlain(q.answers[i], &answerTags) : q.answers[i]);
            tags = tags || answerTags;
            block += std::string(1, static_cast<char>('A' + i)) + ") " + answer + "\n";
        }
        block += "ANSWER: " + std::string(1, static_cast<char>('A' + q.right)) + "\n";
        if (tags) notes.push_back({q.line, "разметка не переносится в Aiken: опущена"});
        if (!out.empty()) out += '\n';
        out += block;
    }
    return out;
}

}  // namespace vorpex::authoring
