// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run/QuestionLimits.h"

#include <string>
#include <string_view>

#include "engine/run/AnswerMark.h"
#include "engine/text/Utf8.h"

namespace vorpex {

namespace {

// Holds a question to two limits, its number of answers and their total characters, and throws
// once either is passed. CheckQuestionFits walks the answers, summing what ShownCharacters gives,
// and PastLimits words the reason. k counts from 0 but the message from 1, widened first so the
// addition cannot overflow.
[[noreturn]] void Refuse(std::int32_t k, const std::string& why) {
    throw QuestionTooLargeError("Вопрос " + std::to_string(std::int64_t{k} + 1) +
                                " нельзя показать: " + why);
}

}  // namespace

// As the window will hold the text: Windows-1251 decodes one unit a byte.
std::int64_t ShownCharacters(std::string_view line, TextEncoding encoding) {
    const std::string_view shown = ShownText(line);
    const std::size_t units = encoding == TextEncoding::Utf8 ? Utf16Length(shown) : shown.size();
    return static_cast<std::int64_t>(units);
}

// Empty when both totals fit; a total equal to its limit still does.
std::string PastLimits(std::int64_t answers, std::int64_t characters,
                       const QuestionLimits& limits) {
    if (answers > limits.answers) {
        return "в нём больше " + std::to_string(limits.answers) + " ответов";
    }
    if (characters > limits.characters) {
        return "в его ответах больше " + std::to_string(limits.characters) + " знаков";
    }
    return {};
}

void CheckQuestionFits(const TestText& text, std::int32_t k, const QuestionLimits& limits) {
    TestText::Cursor file = text.LinesFrom(text.QuestionTextLine(k));
    file.Next();  // the question's own line
    std::int64_t answers = 0;
    std::int64_t characters = 0;
    // A blank line or the end of the text closes the question; a k past the last question starts
    // at the end and passes.
    while (!file.AtEnd()) {
        const std::string_view line = file.Next();
        if (line.empty()) break;
        // With a limit of 3, the fourth answer throws before its characters are counted.
        if (++answers > limits.answers) Refuse(k, PastLimits(answers, characters, limits));
        characters += ShownCharacters(line, text.Encoding());
        if (characters > limits.characters) Refuse(k, PastLimits(answers, characters, limits));
    }
}

}  // namespace vorpex
