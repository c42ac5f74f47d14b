// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "authoring/Question.h"
#include "engine/file/TestText.h"

namespace vorpex::authoring {

// The questions of a test as the program walks them; what no other format can hold (a
// question without text or answers, the "&" that underlines a letter) is noted.
void ReadTst(const TestText& text, NoteSink& notes, const QuestionSink& sink);
std::vector<Question> ReadTst(const TestText& text, std::vector<Note>& notes);

// A test file's bytes, Windows-1251 or UTF-8, lines ending in CR LF. Texts are written so
// that the list shows them as meant: "&" and "<" of plain answers as entities, a wrong
// answer that ends in "+" with its "+" as an entity, the right one with the mark after it.
std::unique_ptr<QuestionWriter> MakeTstWriter(ByteSink& out, NoteSink& notes, bool utf8);
std::string WriteTst(const std::vector<Question>& questions, bool utf8, std::vector<Note>& notes);

}  // namespace vorpex::authoring
