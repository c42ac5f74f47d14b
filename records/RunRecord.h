// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorpex::records {

// One question of a finished run, as the learner met it.
struct QuestionRecord {
    std::int32_t number = 0;            // 1 for the file's first question
    std::optional<std::string> answer;  // the shown text picked (UTF-8), none when nothing was
    bool right = false;
    double seconds = 0;
    std::string text = {};  // the question as shown
    bool answered = true;   // false: the time ran out before it was answered
};

// One finished run, the teacher's record of it. Texts are UTF-8.
struct RunRecord {
    std::string timestamp;  // local time with its offset, 2027-01-04T09:15:02.250+03:00
    std::string login;
    std::string computer;
    std::string testFile;    // the file's name, without its folder
    std::string testSha256;  // of the file's bytes, lower-case hex
    std::vector<QuestionRecord> questions;
    std::int32_t questionCount = 0;
    std::int32_t rightCount = 0;
    std::int32_t errorCount = 0;
    std::string grade;  // as the results page shows it: "4 (Хорошо)"
    bool timeRanOut = false;
    double seconds = 0;  // the whole run
    std::string id;      // the record's own UUID
};

}  // namespace vorpex::records
