// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/Question.h"

namespace vorpex::authoring {

// Moodle's Aiken format, UTF-8 plain text: a question on one line, its choices as "A) "
// or "A. " lines (the space may be missing), then "ANSWER: A". A question that breaks the
// pattern, has one choice only or a letter twice is noted and skipped.
void ReadAiken(std::string_view text, NoteSink& notes, const QuestionSink& sink);
std::vector<Question> ReadAiken(std::string_view text, std::vector<Note>& notes);

// Markup and spaces at a text's ends are dropped (noted); a question Moodle would not read
// back as it is (more than 26 answers or one, an empty answer, a question line that looks
// like a choice) is skipped (noted).
std::unique_ptr<QuestionWriter> MakeAikenWriter(ByteSink& out, NoteSink& notes);
std::string WriteAiken(const std::vector<Question>& questions, std::vector<Note>& notes);

}  // namespace vorpex::authoring
