// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionLimits.h"

#include <string>
#include <string_view>

#include "AnswerMark.h"
#include "Utf8.h"

namespace vorpex {

namespace {

// As the window will hold the text: Windows-1251 decodes one unit a byte.
std::int64_t Utf16Units(std::string_view text, TextEncoding encoding) {
    const std::size_t units = encoding == TextEncoding::Utf8 ? Utf16Length(text) : text.size();
    return static_cast<std::int64_t>(units);
}

// The message counts questions from 1 while k counts from 0. Widening before the addition keeps
// the largest 32-bit k from overflowing.
[[noreturn]] void Refuse(std::int32_t k, const std::string& why) {
    throw QuestionTooLargeError("Вопрос " + std::to_string(std::int64_t{k} + 1) +
                                " нельзя показать: " + why);
}

}  // namespace

void CheckQuestionFits(const TestText& text, std::int32_t k, const QuestionLimits& limits) {
    TestText::Cursor file = text.LinesFrom(text.QuestionTextLine(k));
    file.Next();  // the question's own line
    std::int64_t answers = 0;
    std::int64_t characters = 0;
    // A blank line or the end of the text closes the answers, just as when the question is shown,
    // so both cover the same lines.
    while (!file.AtEnd()) {
        const std::string_view line = file.Next();
        if (line.empty()) break;
        // The limit is inclusive: with a limit of 3, the third answer passes and the fourth throws
        // before its text is measured.
        if (++answers > limits.answers) {
            Refuse(k, "в нём больше " + std::to_string(limits.answers) + " ответов");
        }
        // Only the shown form counts here, not the raw line.
        characters += Utf16Units(ShownText(line), text.Encoding());
        if (characters > limits.characters) {
            Refuse(k, "в его ответах больше " + std::to_string(limits.characters) + " знаков");
        }
    }
}

}  // namespace vorpex
