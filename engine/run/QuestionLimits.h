// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/file/TestText.h"

namespace vorpex {

// How much of one question the window can hold. The run measures a question against it
// before it changes anything, so a question past it leaves the test on screen as it was.
struct QuestionLimits {
    std::int64_t answers = std::numeric_limits<std::int64_t>::max();
    // Of the shown answers together, in UTF-16 code units once decoded.
    std::int64_t characters = std::numeric_limits<std::int64_t>::max();
};

// What the answers list holds of one question: beyond it the list would refuse more
// answers rather than run the program out of memory. Far beyond any real test: a million
// answers of a hundred characters each take a tenth of it.
inline constexpr QuestionLimits kAnswersListLimits{10'000'000, std::int64_t{192} << 20};

// The characters the window holds of an answer's line as read: UTF-16 units once decoded.
std::int64_t ShownCharacters(std::string_view line, TextEncoding encoding);

// Why a question with so many answers and characters is past the limits, in the words
// that follow "Вопрос N нельзя показать: "; empty when it is within them.
std::string PastLimits(std::int64_t answers, std::int64_t characters, const QuestionLimits& limits);

// A question the window cannot hold; what() is the text the error box shows (UTF-8).
class QuestionTooLargeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws QuestionTooLargeError when question k (from 0) of the text is past the limits.
// Stops reading at the first answer past them.
void CheckQuestionFits(const TestText& text, std::int32_t k, const QuestionLimits& limits);

}  // namespace vorpex
