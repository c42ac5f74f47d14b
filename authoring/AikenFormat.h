// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "authoring/Question.h"

namespace vorpex::authoring {

// Moodle's Aiken format, UTF-8 plain text: a question on one line, its choices as "A) "
// or "A. " lines, then "ANSWER: A". A question that breaks the pattern is noted and skipped.
std::vector<Question> ReadAiken(std::string_view text, std::vector<Note>& notes);

// Markup is dropped (noted); a question with more than 26 answers is skipped (noted).
std::string WriteAiken(const std::vector<Question>& questions, std::vector<Note>& notes);

}  // namespace vorpex::authoring
