// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "authoring/QuestionScan.h"
#include "engine/file/TestText.h"

namespace vorpex::authoring {

struct Finding {
    std::size_t line;     // from 1, as the program counts lines
    std::string message;  // Russian, UTF-8
};

struct CheckReport {
    std::vector<Finding> findings;  // in line order
    std::size_t questions = 0;
    std::size_t answers = 0;
    TextEncoding encoding = TextEncoding::Windows1251;
};

// Everything in a test, read as the program reads it, that will not come out as its
// author probably meant. fileSize: the file's size in bytes, to tell whether anything
// stands after a NUL.
// limits: what the window holds of one question.
CheckReport CheckTest(const TestText& text, std::uint64_t fileSize,
                      const QuestionLimits& limits = kAnswersListLimits);
// The same, from the scan of the text already made with the same limits (ScanQuestions of
// it, or as it was read).
CheckReport CheckTest(const TestText& text, std::uint64_t fileSize, const QuestionScan& scan,
                      const QuestionLimits& limits = kAnswersListLimits);

// The same, every question read line by line and every byte looked at: slow on a large
// test, and the plain walk the fast one must agree with.
CheckReport CheckTestLineByLine(const TestText& text, std::uint64_t fileSize,
                                const QuestionLimits& limits = kAnswersListLimits);

}  // namespace vorpex::authoring
