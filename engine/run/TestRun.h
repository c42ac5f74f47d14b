// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/TestText.h"
#include "engine/run/Clock.h"
#include "engine/run/QuestionLimits.h"
#include "engine/run/RandomSource.h"
#include "engine/run/RunLog.h"
#include "engine/run/TestEffects.h"

namespace vorpex {

// What the command line asks of the run beyond the plain walk.
struct RunOptions {
    // "/shuffle": each question's answers in an order drawn from it; the right answer
    // follows its text.
    RandomSource* answerOrder = nullptr;
    // "/shufflequestions": the questions of each run in an order drawn from it, each once.
    RandomSource* questionOrder = nullptr;
    // "/review": the results list the missed questions, and they can be taken again.
    bool review = false;
    // "/time=MINUTES": each run ends when this runs out from its first question.
    std::optional<std::int32_t> timeLimitMinutes;
    // Null: the system's steady clock.
    Clock* clock = nullptr;
};

// The state of the test run, one per process, and its two operations.
class TestRun {
  public:
    // answerOrder: when set, each question's answers are shown in an order drawn from it
    // (the "/shuffle" switch); the right answer follows its text. Otherwise file order.
    // limits: what the window can hold of one question.
    explicit TestRun(TestEffects& effects, RandomSource* answerOrder = nullptr,
                     QuestionLimits limits = {});
    TestRun(TestEffects& effects, const RunOptions& options, QuestionLimits limits = {});
    TestRun(const TestRun&) = delete;
    TestRun& operator=(const TestRun&) = delete;

    // Loads the file and shows its first question. Throws TestFileError, or
    // QuestionTooLargeError when the window cannot hold that question; a failed load
    // changes nothing, neither the state nor the window.
    void LoadTest(const std::filesystem::path& file);
    // Same, from bytes already in memory (tests, fuzzing).
    void LoadText(TestText text);

    // Checks the answer on screen, then shows the next question or the results. Throws
    // QuestionTooLargeError, before it changes anything, when the window cannot hold the
    // next question: the answer on screen stays unchecked and the question stays.
    void NextClick();

    // On the results of a run that missed questions: a new run of only those, in the
    // file's order (or drawn, with questionOrder), from zero counts. False, and nothing
    // done, when there is nothing to take again.
    bool RetryMissed();
    bool CanRetry() const;

    // Asks the clock: refreshes the time left, and when it has run out closes the dialogs,
    // counts the questions not answered as wrong and shows the results. Also safe inside
    // the wrong-answer dialog's wait: the run then ends when the dialog has closed.
    void Tick();
    // Until the time runs out; none off a timed run.
    std::optional<std::chrono::milliseconds> TimeLeft();

    std::int32_t BlankCount() const { return blankCount_; }
    std::int32_t QuestionIndex() const { return questionIndex_; }
    std::int32_t RightCount() const { return rightCount_; }

    const TestText& Lines() const { return text_; }  // the loaded test's lines
    const std::vector<std::string_view>& RawAnswers() const { return raw_; }
    const std::vector<std::string_view>& ShownAnswers() const { return shown_; }
    // Per shown position, the answer's position in the file.
    const std::vector<std::size_t>& FilePositions() const { return filePositions_; }

  private:
    // A question of the run as far as it went, its texts viewing the loaded lines.
    struct Asked {
        std::int32_t fileQuestion;
        std::optional<std::string_view> picked;
        std::optional<std::string_view> right;
        bool isRight;
        bool answered;
        std::chrono::milliseconds spent;
    };

    void Load(TestText text, std::filesystem::path file);
    // Starts a pass over `order` (file questions; empty for the whole file in its order).
    void StartPass(std::vector<std::int32_t> order);
    std::int32_t FileQuestion(std::int32_t position) const;
    std::vector<std::int32_t> DrawnOrder(std::vector<std::int32_t> order) const;
    void CheckAnswer();
    std::size_t RightPosition() const;
    void RecordAnswer(bool right, std::optional<std::size_t> picked,
                      std::optional<std::size_t> rightPosition);
    std::optional<std::string_view> RightAnswerOf(std::int32_t fileQuestion) const;
    void ShowQuestion();
    void ShowResults();
    void FinishOnTimeOut();
    void ClearAnswers();
    void ShowTimeLeft(std::chrono::milliseconds left);
    std::vector<MissedQuestion> Missed() const;
    RunLog MakeLog() const;
    void TellFinished();
    // One of the program's own texts, in the encoding of the loaded test.
    std::string OwnText(std::string_view cp1251) const;

    TestEffects& effects_;
    RunOptions options_;
    SteadyClock steadyClock_;
    Clock& clock_;
    QuestionLimits limits_;
    TestText text_;
    std::int32_t blankCount_ = 0;
    std::int32_t questionIndex_ = 0;
    std::int32_t rightCount_ = 0;
    std::vector<std::string_view> raw_;    // views into text_
    std::vector<std::string_view> shown_;  // views into text_
    std::vector<std::size_t> filePositions_;

    std::filesystem::path file_;
    std::vector<std::int32_t> order_;  // file question per position; empty: file order
    std::vector<Asked> asked_;
    std::optional<std::int32_t> onScreen_;  // the file question on screen, not yet left
    std::chrono::milliseconds shownAt_{0};
    std::chrono::milliseconds passStart_{0};
    std::chrono::milliseconds passEnd_{0};
    bool finished_ = false;  // the pass's results are on screen
    std::optional<std::chrono::milliseconds> deadline_;
    std::int64_t shownSeconds_ = -1;
    int busy_ = 0;             // inside NextClick, which may wait in the wrong-answer dialog
    bool timeRanOut_ = false;  // in the pass now ending, or ended
    std::int32_t retryRound_ = 0;
};

}  // namespace vorpex
