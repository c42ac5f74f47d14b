// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "authoring/PictureFolder.h"
#include "authoring/QuestionScan.h"
#include "engine/file/TestText.h"

namespace vorpex::authoring {

struct Finding {
    std::size_t line;     // from 1, as the program counts lines
    std::string message;  // Russian, UTF-8
};

// Told each finding as it is found, in line order.
using FindingSink = std::function<void(const Finding&)>;

struct CheckSummary {
    std::size_t findingCount = 0;
    std::size_t questions = 0;
    std::size_t answers = 0;
    TextEncoding encoding = TextEncoding::Windows1251;
};

struct CheckReport : CheckSummary {
    std::vector<Finding> findings;  // in line order
};

// Everything in a test, read as the program reads it, that will not come out as its
// author probably meant, told to `sink` as it is found. fileSize: the file's size in bytes,
// to tell whether anything stands after a NUL. scan: the scan of the text already made
// with the same limits (ScanQuestions of it, or as it was read); none for the plain walk,
// every question read line by line and every byte looked at: slow on a large test, and
// the walk the fast one must agree with. limits: what the window holds of one question.
// Tests up to this size have their answers compared, every question read for it: far
// beyond any test written by hand, and the block scan cannot tell two answers the same.
inline constexpr std::size_t kCompareAnswersUpTo = std::size_t{4} << 20;

// pictures: where the pictures the answers name are looked for; none to leave them be.
// compareAnswersUpTo: the largest text, in bytes, whose answers are compared.
CheckSummary CheckTest(const TestText& text, std::uint64_t fileSize, const QuestionScan* scan,
                       const FindingSink& sink, const QuestionLimits& limits = kAnswersListLimits,
                       PictureFolder* pictures = nullptr,
                       std::size_t compareAnswersUpTo = kCompareAnswersUpTo);

// The same, the findings kept: for a test of a reasonable size.
CheckReport CheckTest(const TestText& text, std::uint64_t fileSize,
                      const QuestionLimits& limits = kAnswersListLimits,
                      std::size_t compareAnswersUpTo = kCompareAnswersUpTo);
CheckReport CheckTest(const TestText& text, std::uint64_t fileSize, const QuestionScan& scan,
                      const QuestionLimits& limits = kAnswersListLimits,
                      std::size_t compareAnswersUpTo = kCompareAnswersUpTo);
CheckReport CheckTestLineByLine(const TestText& text, std::uint64_t fileSize,
                                const QuestionLimits& limits = kAnswersListLimits,
                                std::size_t compareAnswersUpTo = kCompareAnswersUpTo);

}  // namespace vorpex::authoring
