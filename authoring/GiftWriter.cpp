// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "authoring/GiftFormat.h"
#include "authoring/GiftText.h"
#include "authoring/HtmlText.h"

namespace vorpex::authoring {

namespace {

using gift::kKinds;
using gift::Trim;

// Appends a text with the format's escapes, and, for a plain text among markup, the
// markup's own.
void AppendEscaped(std::string& out, std::string_view s, bool asHtml) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const unsigned char kind = kKinds[static_cast<unsigned char>(c)];
        if (kind == 0) continue;
        if (kind == 1) {
            out.append(s, run, i - run);
            out += '\\';
            out += c;
            run = i + 1;
        } else if (asHtml) {
            out.append(s, run, i - run);
            out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
            run = i + 1;
        }
    }
    out.append(s, run, s.size() - run);
}

class GiftWriter : public TextWriter {
  public:
    using TextWriter::TextWriter;

    void Add(const Question& q) override {
        if (q.answers.size() < 2) {
            return Skip(q.line,
                        "один ответ: Moodle прочтёт его как вопрос с коротким ответом, "
                        "пропущен");
        }
        if (Trim(q.textIsHtml ? HtmlToPlain(q.text) : q.text).empty()) {
            return Skip(q.line,
                        "текст вопроса пуст или из одних пробелов: Moodle его не примет, "
                        "пропущен");
        }
        std::string& out_ = Out();
        const std::size_t start = out_.size();
        const bool html = q.textIsHtml || q.answersAreHtml;
        bool spaces = false, empty = false;
        const auto text = [&](const std::string& s, bool isHtml) {
            const std::string_view trimmed = Trim(s);
            spaces = spaces || trimmed.size() != s.size();
            empty = empty || trimmed.empty();
            AppendEscaped(out_, trimmed, html && !isHtml);
            return trimmed;
        };
        if (wrote_) out_ += '\n';
        if (html) out_ += "[html]";
        const std::string_view question = Trim(q.text);
        // Written bare, these would be a comment or a format to Moodle.
        if (!html && (question.starts_with("//") || question.starts_with("["))) out_ += "[plain]";
        text(q.text, q.textIsHtml);
        out_ += " {\n";
        for (std::size_t i = 0; i < q.answers.size(); ++i) {
            out_ += i == q.right ? "\t=" : "\t~";
            // Moodle reads a weight or a format at an answer's start.
            const std::string_view answer = Trim(q.answers[i]);
            if (answer.starts_with("%") || answer.starts_with("[")) {
                out_ += html ? "[html]" : "[plain]";
            }
            text(q.answers[i], q.answersAreHtml);
            out_ += '\n';
        }
        out_ += "}\n";
        if (empty) {
            out_.resize(start);
            return Skip(q.line, "пустой ответ: Moodle его не примет, вопрос пропущен");
        }
        if (spaces) Tell(q.line, "пробелы в начале и в конце текстов GIFT не хранит: опущены");
        Pass();
    }
};

}  // namespace

std::unique_ptr<QuestionWriter> MakeGiftWriter(ByteSink& out, NoteSink& notes) {
    return std::make_unique<GiftWriter>(out, notes);
}

std::string WriteGift(const std::vector<Question>& questions, std::vector<Note>& notes) {
    return WriteEach<GiftWriter>(questions, notes);
}

}  // namespace vorpex::authoring
