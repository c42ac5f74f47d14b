// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "authoring/GiftEscape.h"
#include "authoring/GiftFormat.h"
#include "authoring/GiftText.h"
#include "authoring/HtmlText.h"

namespace vorpex::authoring {

namespace {

using gift::FindToEscape;
using gift::Trim;

// Appends a text with the format's escapes, and, for a plain text among markup, the
// markup's own: the runs between them whole.
void AppendEscaped(std::string& out, std::string_view s, bool asHtml) {
    // `run` is where the bytes not yet copied begin; FindToEscape gives s.size() when nothing more
    // is found, and the tail is added after the loop. With asHtml, "a=b<c" comes out as
    // "a\=b&lt;c".
    std::size_t run = 0;
    for (std::size_t at = FindToEscape(s, 0, asHtml); at != s.size();
         at = FindToEscape(s, run, asHtml)) {
        out.append(s, run, at - run);
        const char c = s[at];
        if (gift::IsSpecial(c)) {
            out += '\\';
            out += c;
        } else {
            // The last arm takes ">" without testing it, so a new character in FindToEscape needs
            // its own case here.
            out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
        }
        run = at + 1;
    }
    out.append(s, run, s.size() - run);
}

// Add() writes straight into the shared buffer and takes the question back out if a later answer
// rules it out; each call ends in Skip() or Pass().
class GiftWriter : public TextWriter {
  public:
    using TextWriter::TextWriter;

    void Add(const Question& q) override {
        if (q.answers.size() < 2) {
            return Skip(q.line,
                        "один ответ: Moodle прочтёт его как вопрос с коротким ответом, "
                        "пропущен");
        }
        const std::string_view question = Trim(q.text);
        // Markup is judged by what it shows: "<p> </p>" is not an empty string, yet only spaces
        // are left of it.
        if (q.textIsHtml ? Trim(HtmlToPlain(q.text)).empty() : question.empty()) {
            return Skip(q.line,
                        "текст вопроса пуст или из одних пробелов: Moodle его не примет, "
                        "пропущен");
        }
        std::string& out = Out();
        // Taken before the separating blank line, so that cutting back to it removes that line
        // too.
        const std::size_t start = out.size();
        const bool html = q.textIsHtml || q.answersAreHtml;
        bool spaces = question.size() != q.text.size();
        if (wrote_) out += '\n';
        // One marker serves the question and its answers, since an answer without its own takes
        // the question's. When only one side is markup, the plain side is therefore escaped as
        // HTML below.
        if (html) out += "[html]";
        // Written bare, these would be a comment or a format to Moodle.
        if (!html && (question.starts_with("//") || question.starts_with("["))) out += "[plain]";
        AppendEscaped(out, question, html && !q.textIsHtml);
        out += " {\n";
        for (std::size_t i = 0; i < q.answers.size(); ++i) {
            const std::string_view answer = Trim(q.answers[i]);
            if (answer.empty()) {
                // The question's text and the earlier answers are already in the buffer; they must
                // go, or half a question would stay.
                out.resize(start);
                return Skip(q.line, "пустой ответ: Moodle его не примет, вопрос пропущен");
            }
            spaces = spaces || answer.size() != q.answers[i].size();
            out += i == q.right ? "\t=" : "\t~";
            // Moodle reads a weight or a format at an answer's start.
            if (answer.starts_with("%") || answer.starts_with("[")) {
                // With the marker first, "~[plain]%50% off" no longer begins with "%", so no
                // weight is taken from it.
                out += html ? "[html]" : "[plain]";
            }
            AppendEscaped(out, answer, html && !q.answersAreHtml);
            out += '\n';
        }
        out += "}\n";
        // Told only here, so a skipped question gets no note about its spaces.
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
