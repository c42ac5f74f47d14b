// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/Question.h"

namespace vorpex::authoring {

// Moodle's GIFT format, UTF-8. Reading decides each question's kind as Moodle's importer
// does and keeps the single-choice ones (true/false as two answers, one answer with full
// credit among partial ones); every other kind is noted and skipped, feedback and weights
// are dropped with a note. Comments ("//"), titles ("::title::"), "$CATEGORY:" lines and
// the escapes \~ \= \# \{ \} \: \\ \n follow the format; [html] on a question or an answer
// keeps markup, [plain], [moodle] and [markdown] texts are taken as plain text.
void ReadGift(std::string_view text, NoteSink& notes, const QuestionSink& sink);
std::vector<Question> ReadGift(std::string_view text, std::vector<Note>& notes);

// Each question as "text {=right ~wrong ...}", [html] where a text carries markup, so that
// Moodle reads it as this choice: what GIFT cannot hold (a single answer, an empty text,
// spaces at a text's ends) is noted, and the question skipped where its meaning would change.
std::unique_ptr<QuestionWriter> MakeGiftWriter(ByteSink& out, NoteSink& notes);
std::string WriteGift(const std::vector<Question>& questions, std::vector<Note>& notes);

}  // namespace vorpex::authoring
