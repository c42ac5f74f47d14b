// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <string>
#include <string_view>

#include "authoring/HtmlText.h"
#include "authoring/TstFormat.h"
#include "authoring/TstTextEncoder.h"
#include "engine/text/Utf8.h"

namespace vorpex::authoring {

namespace {

// Whether a line is longer than the program reads, in its characters.
bool LongerThanRead(std::string_view line, bool utf8) {
    // The byte size is tested first because a line never has more characters than bytes, so
    // characters are counted only for long UTF-8 lines. A line of 3000 Cyrillic letters takes 6000
    // bytes in UTF-8 and still fits.
    return line.size() > TestText::kMaxLineLength &&
           (!utf8 || Utf8Length(line) > TestText::kMaxLineLength);
}

class TstWriter : public TextWriter {
  public:
    TstWriter(ByteSink& out, NoteSink& notes, bool utf8) : TextWriter(out, notes), utf8_(utf8) {}

    void Add(const Question& q) override {
        std::string& out = Out();
        // Taken before the separator, so a skipped question is cut off together with its blank
        // line.
        const std::size_t start = out.size();
        if (wrote_) out += "\r\n";
        TstTextFlags flags;
        bool longLine = false;
        std::size_t lineStart = out.size();
        const auto endLine = [&] {
            // Measured before the line break is added but after the mark, which counts towards the
            // length.
            longLine = longLine || LongerThanRead(std::string_view(out).substr(lineStart), utf8_);
            out += "\r\n";
            lineStart = out.size();
        };
        bool tags = false;
        std::string_view text = q.text;
        if (q.textIsHtml) {
            // Kept in a member because `text` is only a view and must stay valid until the last
            // note below.
            plain_ = HtmlToPlain(q.text, &tags);
            text = plain_;
        }
        AppendTstText(out, text, TstPiece::QuestionText, utf8_, flags);
        if (text.empty()) out += ' ';
        endLine();
        const TstPiece piece = q.answersAreHtml ? TstPiece::HtmlAnswer : TstPiece::PlainAnswer;
        for (std::size_t i = 0; i < q.answers.size(); ++i) {
            const std::size_t answer = out.size();
            AppendTstText(out, q.answers[i], piece, utf8_, flags);
            // The mark is added even after the answer's own plus: a right "C+" is written "C++", a
            // wrong one "C&#43;", so that its plus is not taken for the mark.
            if (i == q.right) {
                out += '+';
            } else if (out.size() != answer && out.back() == '+') {
                out.replace(out.size() - 1, 1, "&#43;");
            } else if (out.size() == answer) {
                // An empty line would end the question here and cut off the answers after it.
                out += ' ';
            }
            endLine();
        }
        // The program would read these otherwise: the rest of the test cut at a NUL, a
        // long line's end (and its mark) dropped.
        if (flags.nul) {
            // Both skips come before the notes below, so a dropped question is told of once, with
            // no word of smaller losses.
            out.resize(start);
            return Skip(q.line, "знак NUL в тексте: программа не прочтёт дальше, вопрос пропущен");
        }
        if (longLine) {
            out.resize(start);
            return Skip(q.line,
                        "строка длиннее 4096 знаков: программа прочтёт только её начало, "
                        "вопрос пропущен");
        }
        if (tags) Tell(q.line, "разметка в тексте вопроса не переносится: опущена");
        if (text.empty()) {
            Tell(q.line, "у вопроса нет текста: записан пробел, иначе он слился бы с предыдущим");
        }
        if (flags.lost) {
            Tell(q.line,
                 "знаки, которых нет в Windows-1251, записаны как «?» (--utf8 сохранит их)");
        }
        Pass();
    }

  private:
    bool utf8_;
    std::string plain_;  // an HTML question's text as the program shows it
};

}  // namespace

std::unique_ptr<QuestionWriter> MakeTstWriter(ByteSink& out, NoteSink& notes, bool utf8) {
    return std::make_unique<TstWriter>(out, notes, utf8);
}

std::string WriteTst(const std::vector<Question>& questions, bool utf8, std::vector<Note>& notes) {
    return WriteEach<TstWriter>(questions, notes, utf8);
}

}  // namespace vorpex::authoring
