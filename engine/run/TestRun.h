// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file/TestText.h"
#include "engine/run/QuestionLimits.h"
#include "engine/run/RandomSource.h"
#include "engine/run/TestEffects.h"

namespace vorpex {

// The state of the test run, one per process, and its two operations.
class TestRun {
  public:
    // answerOrder: when set, each question's answers are shown in an order drawn from it
    // (the "/shuffle" switch); the right answer follows its text. Otherwise file order.
    // limits: what the window can hold of one question.
    explicit TestRun(TestEffects& effects, RandomSource* answerOrder = nullptr,
                     QuestionLimits limits = {});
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

    std::int32_t BlankCount() const { return blankCount_; }
    std::int32_t QuestionIndex() const { return questionIndex_; }
    std::int32_t RightCount() const { return rightCount_; }

    const TestText& Lines() const { return text_; }  // Memo1
    const std::vector<std::string_view>& RawAnswers() const { return raw_; }
    const std::vector<std::string_view>& ShownAnswers() const { return shown_; }
    // Per shown position, the answer's position in the file.
    const std::vector<std::size_t>& FilePositions() const { return filePositions_; }

  private:
    void CheckAnswer();
    void ShowQuestion();
    void ShowResults();
    void ClearAnswers();
    // One of the program's own texts, in the encoding of the loaded test.
    std::string OwnText(std::string_view cp1251) const;

    TestEffects& effects_;
    RandomSource* answerOrder_;
    QuestionLimits limits_;
    TestText text_;
    std::int32_t blankCount_ = 0;
    std::int32_t questionIndex_ = 0;
    std::int32_t rightCount_ = 0;
    std::vector<std::string_view> raw_;    // views into text_
    std::vector<std::string_view> shown_;  // views into text_
    std::vector<std::size_t> filePositions_;
};

}  // namespace vorpex
