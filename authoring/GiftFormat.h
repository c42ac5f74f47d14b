// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "authoring/Question.h"

namespace vorpex::authoring {

// Moodle's GIFT format, UTF-8. Reading keeps the single-choice questions (true/false as
// two answers) and notes, then skips, every other kind; feedback and weights are dropped
// with a note. Comments ("//"), titles ("::title::"), "$CATEGORY:" lines and the escapes
// \~ \= \# \{ \} \: \\ \n follow the format; [html] keeps markup, [plain], [moodle] and
// [markdown] texts are taken as plain text.
std::vector<Question> ReadGift(std::string_view text, std::vector<Note>& notes);

// Each question as "text {=right ~wrong ...}", [html] where a text carries markup.
std::string WriteGift(const std::vector<Question>& questions);

}  // namespace vorpex::authoring
