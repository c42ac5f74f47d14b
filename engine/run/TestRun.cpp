// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run/TestRun.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/file/TestFileReader.h"
#include "engine/run/AnswerMark.h"
#include "engine/run/Grade.h"
#include "engine/run/Texts.h"
#include "engine/text/Cp1251Text.h"

namespace vorpex {

namespace {

void AppendDecimal(std::string& to, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    to.append(digits, result.ptr);
}

std::string Decimal(std::int64_t value) {
    std::string text;
    AppendDecimal(text, value);
    return text;
}

}  // namespace

TestRun::TestRun(TestEffects& effects, RandomSource* answerOrder, QuestionLimits limits)
    : effects_(effects), answerOrder_(answerOrder), limits_(limits) {}

void TestRun::LoadTest(const std::filesystem::path& file) {
    // Read whole before touching anything: a file that fails leaves the run as it was.
    LoadText(ReadTestFile(file));
}

void TestRun::LoadText(TestText text) {
    CheckQuestionFits(text, 0, limits_);
    // The answer views point into the old lines; drop them before the lines go.
    raw_.clear();
    shown_.clear();
    filePositions_.clear();
    text_ = std::move(text);
    effects_.SetTextEncoding(text_.Encoding());
    blankCount_ = text_.BlankCount();
    questionIndex_ = 0;
    rightCount_ = 0;

    effects_.SetNextEnabled(true);
    effects_.ShowPage(Page::Questions);
    effects_.ClearShownAnswers();
    effects_.ClearRawAnswers();
    NextClick();
}

void TestRun::NextClick() {
    // The next question is measured before anything changes. Question 0 needs no new
    // measure: the load measured it, and while the last question is on screen the index
    // is 0 with the results to come.
    if (questionIndex_ != 0) CheckQuestionFits(text_, questionIndex_, limits_);
    if (!shown_.empty()) CheckAnswer();
    if (!effects_.IsNewTestEnabled()) {
        ShowResults();
    } else {
        ShowQuestion();
    }
    if (questionIndex_ > blankCount_) {
        effects_.SetNewTestEnabled(false);
        questionIndex_ = 0;
    }
}

void TestRun::CheckAnswer() {
    // The last marked line of the file, else its first line, wherever it is shown.
    std::size_t right = 0;
    bool marked = false;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        if (IsMarked(raw_[i]) && (!marked || filePositions_[i] > filePositions_[right])) {
            right = i;
            marked = true;
        }
    }
    if (!marked) {
        while (filePositions_[right] != 0) ++right;
    }
    if (effects_.IsShownAnswerSelected(static_cast<int>(right))) {
        ++rightCount_;
        return;
    }
    effects_.ClearWrongAnswers();
    effects_.AddWrongAnswer(shown_[right]);
    if (effects_.FirstCommandLineArgument() != "/not") effects_.ShowWrongAnswerDialog();
}

void TestRun::ClearAnswers() {
    shown_.clear();
    raw_.clear();
    filePositions_.clear();
    effects_.ClearShownAnswers();
    effects_.ClearRawAnswers();
}

void TestRun::ShowQuestion() {
    ClearAnswers();
    TestText::Cursor file = text_.LinesFrom(text_.QuestionTextLine(questionIndex_));
    const std::string_view questionText = file.Next();
    std::vector<std::string_view> lines;
    while (!file.AtEnd()) {
        const std::string_view line = file.Next();
        if (line.empty()) break;
        lines.push_back(line);
    }
    filePositions_.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) filePositions_[i] = i;
    if (answerOrder_ != nullptr) {
        for (std::size_t i = lines.size(); i > 1; --i) {
            std::swap(filePositions_[i - 1], filePositions_[answerOrder_->Below(i)]);
        }
    }
    for (const std::size_t inFile : filePositions_) {
        const std::string_view line = lines[inFile];
        raw_.push_back(line);
        effects_.AddRawAnswer(line);
        const std::string_view shown = ShownText(line);
        shown_.push_back(shown);
        effects_.AddShownAnswer(shown);
    }

    std::string status = OwnText(texts::kStatusQuestion);
    AppendDecimal(status, std::int64_t{questionIndex_} + 1);
    status += OwnText(texts::kStatusOf);
    AppendDecimal(status, std::int64_t{blankCount_} + 1);
    status += OwnText(texts::kStatusAnswers);
    AppendDecimal(status, rightCount_);
    effects_.SetStatus(status);
    effects_.SetQuestionText(questionText);
    ++questionIndex_;
}

std::string TestRun::OwnText(std::string_view cp1251) const {
    if (text_.Encoding() == TextEncoding::Utf8) return Cp1251ToUtf8(cp1251);
    return std::string(cp1251);
}

void TestRun::ShowResults() {
    effects_.SetStatus({});
    effects_.SetQuestionText(OwnText(texts::kResultsTitle));
    ++blankCount_;
    effects_.SetLabelCount(Decimal(blankCount_));
    effects_.SetLabelOtvet(Decimal(rightCount_));
    effects_.SetLabelError(Decimal(std::int64_t{blankCount_} - rightCount_));
    const Grade grade = GradeFor(rightCount_, blankCount_);
    effects_.SetGrade(OwnText(grade.text), grade.colour);
    effects_.SetNewTestEnabled(true);
    effects_.SetNextEnabled(false);
    effects_.ShowPage(Page::Results);
}

}  // namespace vorpex
