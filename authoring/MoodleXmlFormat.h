// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "authoring/Question.h"
#include "authoring/TestPictures.h"

namespace vorpex::authoring {

// Moodle XML, UTF-8: single-choice questions ("multichoice", fractions 100 for the right
// answer and 0 for the others), each picture an answer names embedded in it as
// <file name="…" encoding="base64"> and referred to as "@@PLUGINFILE@@/…". Pictures are
// read from `pictures`, the test's folder, by the answers list's own rules; one that cannot
// be read is noted and its reference left as it was.
std::unique_ptr<QuestionWriter> MakeMoodleXmlWriter(ByteSink& out, NoteSink& notes,
                                                    const std::filesystem::path& pictures);
std::string WriteMoodleXml(const std::vector<Question>& questions,
                           const std::filesystem::path& pictures, std::vector<Note>& notes);

// The choice questions of a Moodle XML file (multichoice with one full-credit answer, or
// none and one with partial credit; true/false as «Верно» and «Неверно»); every other kind
// is noted and skipped, categories passed over. The answers' embedded pictures are given
// to `pictures`, which names them, and the answers refer to them by that name; with no
// output for pictures they are noted and left out. Throws TestFileError when the text is
// not a Moodle XML file.
std::vector<Question> ReadMoodleXml(std::string_view text, PictureOutput* pictures,
                                    std::vector<Note>& notes);

}  // namespace vorpex::authoring
