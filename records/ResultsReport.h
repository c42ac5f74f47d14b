// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "records/RunRecord.h"

namespace vorpex::records {

// One run as a learner's history shows it.
struct LearnerRun {
    std::int64_t utcMs = 0;
    std::string timestamp;
    int grade = 0;  // 1 to 5
    std::string gradeText;
    std::int32_t right = 0;
    std::int32_t questions = 0;
    bool timeRanOut = false;
};

// A learner is an account, as in xAPI: a login on a computer.
struct LearnerSummary {
    std::string login;
    std::string computer;
    std::vector<LearnerRun> runs;  // oldest first
    const LearnerRun& Last() const { return runs.back(); }
    const LearnerRun& Best() const;  // the highest grade, the latest of equals
};

struct WrongPick {
    std::string text;  // empty: nothing was picked
    bool none = false;
    std::int64_t count = 0;
};

struct QuestionSummary {
    std::int32_t number = 0;
    std::string text;  // as the latest record that has it shows it
    std::int64_t asked = 0;
    std::int64_t right = 0;
    std::vector<WrongPick> wrong;  // most chosen first, then by text
    double ShareRight() const { return asked > 0 ? static_cast<double>(right) / asked : 0; }
};

// Everything about one version of one test (one SHA-256).
struct TestSummary {
    std::string sha256;
    std::string fileName;  // as the latest run named it
    std::int64_t runs = 0;
    std::vector<LearnerSummary> learners;      // by login, then computer
    std::vector<QuestionSummary> questions;    // by number
    std::array<std::int64_t, 5> lastGrades{};  // learners by their last grade, 1 to 5
};

// Gathers records one at a time, keeping only what the report shows.
class ReportBuilder {
  public:
    void Add(const RunRecord& record, std::int64_t utcMs);
    // The tests by file name, then version; the builder is spent.
    std::vector<TestSummary> Finish();

  private:
    struct Question {
        std::int64_t asked = 0;
        std::int64_t right = 0;
        std::int64_t none = 0;
        std::int64_t textTime = INT64_MIN;
        std::string text;
        std::unordered_map<std::string, std::int64_t> wrong;
    };
    struct Test {
        std::string fileName;
        std::int64_t latest = INT64_MIN;
        std::int64_t runs = 0;
        std::map<std::pair<std::string, std::string>, std::vector<LearnerRun>> learners;
        std::map<std::int32_t, Question> questions;
    };
    std::unordered_map<std::string, Test> tests_;
};

}  // namespace vorpex::records
