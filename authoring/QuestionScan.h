// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "engine/TestText.h"

namespace vorpex::authoring {

// One pass over a test's bytes, 64 at a time, as the reader split them: the questions in
// which anything could be a finding, to be read line by line, and what the others hold,
// which is then known to be sound. Findings that are single bytes come out whole.
struct QuestionScan {
    // The text lines of the questions to read closely, in order. A question is sound when
    // its text is there and starts with neither space nor tab, it has answers and exactly
    // one is marked, no answer ends in a mark with spaces after it, no line is longer than
    // the limit, and no "<" or undefined byte stands in any 64 bytes it shares.
    std::vector<std::size_t> closeLook;
    std::size_t soundAnswers = 0;  // the answers of all other questions
    // Windows-1251 only: the lines that hold the undefined byte, each once.
    std::vector<std::size_t> undefinedByteLines;
    // The line of each LF that is followed by a CR and is not part of a CR LF.
    std::vector<std::size_t> lfCrLines;
};

QuestionScan ScanQuestions(const TestText& text);

}  // namespace vorpex::authoring
