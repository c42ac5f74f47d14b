// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ResultsReport.h"

#include <algorithm>

#include "records/RecordJson.h"

namespace vorpex::records {

// Gathers run records into tallies per test and turns them into sorted summaries. Add may be
// called in any order of time, because it compares times itself and Finish sorts each learner's
// runs. Best and Last need at least one run, which holds for learners built here, since Add
// creates an entry only to append to it. Best compares with >= over runs sorted oldest first, so
// of grades 4, 5, 5 it returns the third.
const LearnerRun& LearnerSummary::Best() const {
    const LearnerRun* best = &runs.front();
    for (const LearnerRun& run : runs) {
        if (run.grade >= best->grade) best = &run;
    }
    return *best;
}

void ReportBuilder::Add(const RunRecord& r, std::int64_t utcMs) {
    Test& test = tests_[r.testSha256];
    ++test.runs;
    // latest starts at INT64_MIN, so the first record sets the name; at equal times the one added
    // later wins.
    if (utcMs >= test.latest) {
        test.latest = utcMs;
        test.fileName = r.testFile;
    }
    test.learners[{r.login, r.computer}].push_back({utcMs, r.timestamp, GradeNumber(r.grade),
                                                    r.grade, r.rightCount, r.questionCount,
                                                    r.timeRanOut});
    for (const QuestionRecord& q : r.questions) {
        Question& question = test.questions[q.number];
        ++question.asked;
        // A record without the question's text still counts but must not wipe a text already
        // known.
        if (!q.text.empty() && utcMs >= question.textTime) {
            question.textTime = utcMs;
            question.text = q.text;
        }
        // Exactly one tally grows per question, so right, none and the wrong counts add up to
        // asked.
        if (q.right) {
            ++question.right;
        } else if (!q.answer) {
            ++question.none;
        } else {
            ++question.wrong[*q.answer];
        }
    }
}

std::vector<TestSummary> ReportBuilder::Finish() {
    std::vector<TestSummary> summaries;
    for (auto& [sha, test] : tests_) {
        TestSummary s;
        s.sha256 = sha;
        s.fileName = test.fileName;
        s.runs = test.runs;
        for (auto& [who, runs] : test.learners) {
            // Stable, so runs with equal times stay in the order they were added, which decides
            // Last and ties in Best.
            std::stable_sort(
                runs.begin(), runs.end(),
                [](const LearnerRun& a, const LearnerRun& b) { return a.utcMs < b.utcMs; });
            LearnerSummary learner{who.first, who.second, std::move(runs)};
            // Grade 4 goes to index 3; the clamp keeps a number outside 1 to 5 within the array.
            ++s.lastGrades[static_cast<std::size_t>(std::clamp(learner.Last().grade, 1, 5) - 1)];
            s.learners.push_back(std::move(learner));
        }
        for (auto& [number, q] : test.questions) {
            QuestionSummary question{number, std::move(q.text), q.asked, q.right, {}};
            for (auto& [text, count] : q.wrong) question.wrong.push_back({text, false, count});
            if (q.none > 0) question.wrong.push_back({{}, true, q.none});
            // The hash map has no fixed order, so ties must be settled fully: equal counts put no
            // answer last, then go by text.
            std::sort(question.wrong.begin(), question.wrong.end(),
                      [](const WrongPick& a, const WrongPick& b) {
                          if (a.count != b.count) return a.count > b.count;
                          if (a.none != b.none) return b.none;
                          return a.text < b.text;
                      });
            s.questions.push_back(std::move(question));
        }
        summaries.push_back(std::move(s));
    }
    tests_.clear();
    std::sort(summaries.begin(), summaries.end(), [](const TestSummary& a, const TestSummary& b) {
        return a.fileName != b.fileName ? a.fileName < b.fileName : a.sha256 < b.sha256;
    });
    return summaries;
}

}  // namespace vorpex::records
