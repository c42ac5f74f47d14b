// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorpex {

class TestText;

// One question of a finished run as the learner met it. Texts are UTF-8 whatever the
// test's encoding, shown texts as the answers list was given them (markup and all).
struct AnsweredQuestion {
    std::int32_t number = 0;  // in the file, from 1, whatever order the run asked in
    std::string question;
    std::optional<std::string> picked;       // none: nothing was selected
    std::optional<std::string> rightAnswer;  // none: the question has no answers
    bool right = false;
    // False when the time ran out first: the question on screen then, and those never shown.
    bool answered = true;
    // From the question shown to the press that left it (or to the time running out).
    std::chrono::milliseconds spent{0};
};

// A finished run, handed to the window when the results page shows.
struct RunLog {
    std::filesystem::path file;  // as loaded; empty for a test given as bytes
    // The loaded test, for whoever needs its bytes; valid only while the call lasts.
    const TestText* test = nullptr;
    // In the order asked; then, when the time ran out, the ones never shown, in the order
    // they would have come.
    std::vector<AnsweredQuestion> questions;
    // As the results page shows them.
    std::int32_t questionCount = 0;
    std::int32_t rightCount = 0;
    std::int32_t errorCount = 0;
    int grade = 1;          // 1 to 5
    std::string gradeText;  // "4 (Хорошо)"
    bool timeRanOut = false;
    std::optional<std::int32_t> timeLimitMinutes;
    // 0 for a run of the whole test; n for the n-th "Повторить ошибки" in a row since.
    std::int32_t retryRound = 0;
    std::chrono::milliseconds duration{0};  // from the first question shown to the results
};

}  // namespace vorpex
