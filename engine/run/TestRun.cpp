// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run/TestRun.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>
#include <utility>

#include "engine/file/TestFileReader.h"
#include "engine/run/AnswerMark.h"
#include "engine/run/Grade.h"
#include "engine/run/Texts.h"
#include "engine/text/Cp1251Text.h"

namespace vorpex {

namespace {

// Walks a test question by question: a load or a retry sets up a pass in StartPass, and NextClick
// then checks the answer on screen and moves on to the next question or the results. ShowQuestion
// fills raw_, shown_ and filePositions_ in step, CheckAnswer reads them, and asked_ collects one
// record per question for the review and the log. Tick can end the pass early through
// FinishOnTimeOut, which ends in the same ShowResults. The stored answer texts are views into
// text_, so they must be dropped before text_ is replaced. Questions are measured before state
// changes, so a refused one leaves the pass intact.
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

// Pads to two places, so 5 gives "05"; meant for 0 to 99, which the callers ensure with % 60.
void AppendTwoDigits(std::string& to, std::int64_t value) {
    if (value < 10) to += '0';
    AppendDecimal(to, value);
}

// NextClick may wait in the wrong-answer dialog while the clock runs on.
class Busy {
  public:
    // A count held by scope: it goes back down even when NextClick leaves by an exception, so Tick
    // does not go on believing a press is in progress.
    explicit Busy(int& depth) : depth_(depth) { ++depth_; }
    ~Busy() { --depth_; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    int& depth_;
};

RunOptions AnswerOrderOnly(RandomSource* answerOrder) {
    RunOptions options;
    options.answerOrder = answerOrder;
    return options;
}

}  // namespace

TestRun::TestRun(TestEffects& effects, RandomSource* answerOrder, QuestionLimits limits)
    : TestRun(effects, AnswerOrderOnly(answerOrder), limits) {}

// clock_ may refer to the object's own steadyClock_, which is declared before it; a clock or
// random source passed in the options is not owned and must outlive the run.
TestRun::TestRun(TestEffects& effects, const RunOptions& options, QuestionLimits limits)
    : effects_(effects),
      options_(options),
      clock_(options.clock != nullptr ? *options.clock : steadyClock_),
      limits_(limits) {}

void TestRun::LoadTest(const std::filesystem::path& file) {
    // Read whole before touching anything: a file that fails leaves the run as it was.
    Load(ReadTestFile(file), file);
}

void TestRun::LoadText(TestText text) {
    Load(std::move(text), {});
}

void TestRun::Load(TestText text, std::filesystem::path file) {
    std::vector<std::int32_t> order;
    // The order is drawn before the size check because the check needs to know which question
    // comes first. BlankCount() is the index of the last question, so 2 gives the order 0, 1, 2
    // before drawing.
    if (options_.questionOrder != nullptr) {
        order.resize(static_cast<std::size_t>(text.BlankCount()) + 1);
        std::iota(order.begin(), order.end(), 0);
        order = DrawnOrder(std::move(order));
    }
    // The last step that may refuse the test: it works on the local text and order, so a throw
    // here leaves the old run whole.
    CheckQuestionFits(text, order.empty() ? 0 : order.front(), limits_);
    // The answer views point into the old lines; drop them before the lines go.
    raw_.clear();
    shown_.clear();
    filePositions_.clear();
    asked_.clear();
    text_ = std::move(text);
    file_ = std::move(file);
    effects_.SetTextEncoding(text_.Encoding());
    blankCount_ = text_.BlankCount();
    retryRound_ = 0;
    StartPass(std::move(order));
}

bool TestRun::CanRetry() const {
    return options_.review && finished_ &&
           std::any_of(asked_.begin(), asked_.end(), [](const Asked& a) { return !a.isRight; });
}

bool TestRun::RetryMissed() {
    if (!CanRetry()) return false;
    // Copied out of asked_ now, since StartPass clears it. CanRetry has ensured at least one
    // entry, which order.front() below relies on.
    std::vector<std::int32_t> order;
    for (const Asked& asked : asked_) {
        if (!asked.isRight) order.push_back(asked.fileQuestion);
    }
    // asked_ is in the order asked, which may have been drawn; sorting brings back the file's
    // order.
    std::sort(order.begin(), order.end());
    if (options_.questionOrder != nullptr) order = DrawnOrder(std::move(order));
    CheckQuestionFits(text_, order.front(), limits_);
    // Back to the index of the last question, after ShowResults had turned it into a count: three
    // missed questions give 2.
    blankCount_ = static_cast<std::int32_t>(order.size()) - 1;
    ++retryRound_;
    StartPass(std::move(order));
    return true;
}

void TestRun::StartPass(std::vector<std::int32_t> order) {
    order_ = std::move(order);
    raw_.clear();
    shown_.clear();
    filePositions_.clear();
    asked_.clear();
    onScreen_.reset();
    finished_ = false;
    timeRanOut_ = false;
    questionIndex_ = 0;
    rightCount_ = 0;
    passStart_ = clock_.Now();
    if (options_.timeLimitMinutes) {
        const std::chrono::milliseconds limit = std::chrono::minutes(*options_.timeLimitMinutes);
        deadline_ = passStart_ + limit;
        // No real time gives -1, so the full limit is shown even if the last pass ended on the
        // same number of seconds.
        shownSeconds_ = -1;
        ShowTimeLeft(limit);
    }

    effects_.SetNextEnabled(true);
    effects_.ShowPage(Page::Questions);
    effects_.ClearShownAnswers();
    effects_.ClearRawAnswers();
    // With shown_ empty and onScreen_ reset, this press checks and records nothing and goes on to
    // show question 0. That needs "Новый тест" enabled, as ShowResults leaves it; disabled, it
    // would mean the last question is done.
    NextClick();
}

std::int32_t TestRun::FileQuestion(std::int32_t position) const {
    return order_.empty() ? position : order_[static_cast<std::size_t>(position)];
}

std::vector<std::int32_t> TestRun::DrawnOrder(std::vector<std::int32_t> order) const {
    // Fisher-Yates: each step fixes the last open place with one of the i entries still open,
    // itself included. From 0, 1, 2 with draws 0 and 0: first 2, 1, 0, then 1, 2, 0.
    for (std::size_t i = order.size(); i > 1; --i) {
        std::swap(order[i - 1], order[options_.questionOrder->Below(i)]);
    }
    return order;
}

void TestRun::NextClick() {
    // The next question is measured before anything changes. Question 0 needs no new
    // measure: the load measured it, and while the last question is on screen the index
    // is 0 with the results to come.
    if (questionIndex_ != 0) CheckQuestionFits(text_, FileQuestion(questionIndex_), limits_);
    bool finished = false;
    {
        const Busy busy(busy_);
        if (!shown_.empty()) {
            CheckAnswer();
        } else {
            // A question without answers is recorded as wrong, with neither a picked nor a right
            // answer.
            RecordAnswer(false, std::nullopt, std::nullopt);
        }
        // The answer was recorded before the dialog opened, so only the questions never shown are
        // added here. The finished_ test matters because timeRanOut_ stays set while the results
        // are up.
        if (timeRanOut_ && !finished_) {
            // It ran out while the wrong-answer dialog was open.
            FinishOnTimeOut();
            finished = true;
        } else if (!effects_.IsNewTestEnabled()) {
            ShowResults();
            finished = true;
        } else {
            ShowQuestion();
        }
        // ShowQuestion has already moved the index past the question it showed. With one question,
        // blankCount_ is 0 and the index becomes 1: the button is disabled, the index returns to
        // 0, and the next press shows the results. After results the index is 0, so nothing
        // happens here.
        if (questionIndex_ > blankCount_) {
            effects_.SetNewTestEnabled(false);
            questionIndex_ = 0;
        }
    }
    if (finished) TellFinished();
}

std::size_t TestRun::RightPosition() const {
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
    return right;
}

void TestRun::CheckAnswer() {
    const std::size_t right = RightPosition();
    if (effects_.IsShownAnswerSelected(static_cast<int>(right))) {
        ++rightCount_;
        RecordAnswer(true, right, right);
        return;
    }
    std::optional<std::size_t> picked;
    if (onScreen_) {
        const int selected = effects_.SelectedShownAnswer();
        // -1, or a position outside the list, counts as nothing selected.
        if (selected >= 0 && static_cast<std::size_t>(selected) < shown_.size()) picked = selected;
    }
    // Recorded before the dialog, so the time spent reading it is not counted, and a time-out
    // during it finds onScreen_ empty and does not add the question again.
    RecordAnswer(false, picked, right);
    effects_.ClearWrongAnswers();
    effects_.AddWrongAnswer(shown_[right]);
    // "/not" drops only the dialog; its list is filled either way.
    if (effects_.FirstCommandLineArgument() != "/not") effects_.ShowWrongAnswerDialog();
}

void TestRun::RecordAnswer(bool right, std::optional<std::size_t> picked,
                           std::optional<std::size_t> rightPosition) {
    // Only the question this pass showed: a press on the results of an old pass checks
    // the answers still kept, but answers nothing.
    if (!onScreen_) return;
    Asked asked{*onScreen_, std::nullopt, std::nullopt, right, true, clock_.Now() - shownAt_};
    if (picked) asked.picked = shown_[*picked];
    if (rightPosition) asked.right = shown_[*rightPosition];
    asked_.push_back(asked);
    // Marks the question as left, so it cannot be recorded twice.
    onScreen_.reset();
}

// Reads the text itself instead of shown_, so it also works for questions that never reached the
// screen. Each marked line replaces the one before it, which leaves the last; none when the
// question has no answers.
std::optional<std::string_view> TestRun::RightAnswerOf(std::int32_t fileQuestion) const {
    // As the check finds it: the last marked line, else the first.
    TestText::Cursor file = text_.LinesFrom(text_.QuestionTextLine(fileQuestion));
    file.Next();
    std::optional<std::string_view> first;
    std::optional<std::string_view> marked;
    while (!file.AtEnd()) {
        const std::string_view line = file.Next();
        if (line.empty()) break;
        if (!first) first = line;
        if (IsMarked(line)) marked = line;
    }
    if (!first) return std::nullopt;
    return ShownText(marked ? *marked : *first);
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
    const std::int32_t fileQuestion = FileQuestion(questionIndex_);
    TestText::Cursor file = text_.LinesFrom(text_.QuestionTextLine(fileQuestion));
    const std::string_view questionText = file.Next();
    std::vector<std::string_view> lines;
    while (!file.AtEnd()) {
        const std::string_view line = file.Next();
        // An empty line closes the question; the end of the text does the same for the last one.
        if (line.empty()) break;
        lines.push_back(line);
    }
    filePositions_.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) filePositions_[i] = i;
    // The positions are shuffled, not the lines, so filePositions_ still tells where each shown
    // answer stands in the file. RightPosition depends on that.
    if (options_.answerOrder != nullptr) {
        for (std::size_t i = lines.size(); i > 1; --i) {
            std::swap(filePositions_[i - 1], filePositions_[options_.answerOrder->Below(i)]);
        }
    }
    // One pass fills both lists and both window lists, so an index means the same answer in each
    // of them.
    for (const std::size_t inFile : filePositions_) {
        const std::string_view line = lines[inFile];
        raw_.push_back(line);
        effects_.AddRawAnswer(line);
        const std::string_view shown = ShownText(line);
        shown_.push_back(shown);
        effects_.AddShownAnswer(shown);
    }

    std::string status = OwnText(texts::kStatusQuestion);
    // Position 0 with blankCount_ 4 reads as question 1 of 5; the sums are 64-bit so that adding 1
    // cannot overflow.
    AppendDecimal(status, std::int64_t{questionIndex_} + 1);
    status += OwnText(texts::kStatusOf);
    AppendDecimal(status, std::int64_t{blankCount_} + 1);
    status += OwnText(texts::kStatusAnswers);
    AppendDecimal(status, rightCount_);
    effects_.SetStatus(status);
    effects_.SetQuestionText(questionText);
    // From here the index names the next question, the one NextClick measures first.
    ++questionIndex_;
    onScreen_ = fileQuestion;
    // Taken last, so filling the window is not counted as the learner's time.
    shownAt_ = clock_.Now();
}

std::string TestRun::OwnText(std::string_view cp1251) const {
    if (text_.Encoding() == TextEncoding::Utf8) return Cp1251ToUtf8(cp1251);
    return std::string(cp1251);
}

void TestRun::ShowResults() {
    onScreen_.reset();
    // Stops the clock: Tick and TimeLeft do nothing without a deadline.
    deadline_.reset();
    finished_ = true;
    passEnd_ = clock_.Now();
    effects_.SetStatus({});
    effects_.SetQuestionText(OwnText(texts::kResultsTitle));
    // Turns the last index into the number of questions, which the grade, the labels and MakeLog
    // use. With 4 and three right answers: 5 questions, 2 errors.
    ++blankCount_;
    effects_.SetLabelCount(Decimal(blankCount_));
    effects_.SetLabelOtvet(Decimal(rightCount_));
    effects_.SetLabelError(Decimal(std::int64_t{blankCount_} - rightCount_));
    const Grade grade = GradeFor(rightCount_, blankCount_);
    effects_.SetGrade(OwnText(grade.text), grade.colour);
    if (options_.timeLimitMinutes) {
        effects_.SetTimeLeft({});
        // Set even when empty, to remove the notice a timed-out pass before this one may have
        // left.
        effects_.SetResultsNotice(timeRanOut_ ? OwnText(texts::kTimeRanOut) : std::string());
    }
    if (options_.review) effects_.ShowMissed(Missed());
    // Also clears the last-question flag, so the next pass starts by showing a question.
    effects_.SetNewTestEnabled(true);
    effects_.SetNextEnabled(false);
    effects_.ShowPage(Page::Results);
}

// Time limit ----------------------------------------------------------------------------

std::optional<std::chrono::milliseconds> TestRun::TimeLeft() {
    if (!deadline_) return std::nullopt;
    // Held at zero when the deadline has passed but no Tick has come yet.
    return std::max(std::chrono::milliseconds(0), *deadline_ - clock_.Now());
}

void TestRun::Tick() {
    if (!deadline_ || timeRanOut_) return;
    const std::chrono::milliseconds now = clock_.Now();
    if (now < *deadline_) {
        ShowTimeLeft(*deadline_ - now);
        return;
    }
    // Set before the dialogs close, so a Tick arriving meanwhile returns at once and NextClick
    // sees it when its wait ends.
    timeRanOut_ = true;
    effects_.CloseDialogs();
    // Inside the wrong-answer dialog's wait, NextClick ends the run once it is closed.
    if (busy_ > 0) return;
    FinishOnTimeOut();
    TellFinished();
}

void TestRun::FinishOnTimeOut() {
    const std::chrono::milliseconds now = clock_.Now();
    // Still set when the question was never left: it counts as not answered, even if an answer was
    // selected.
    if (onScreen_) {
        asked_.push_back({*onScreen_, std::nullopt,
                          shown_.empty() ? std::nullopt : std::optional(shown_[RightPosition()]),
                          false, false, now - shownAt_});
        onScreen_.reset();
    }
    // The ones never shown count as not answered, in the order they would have come.
    const auto shownCount = static_cast<std::int32_t>(asked_.size());
    // asked_ holds one record per question shown, in order, so its size is the first position not
    // shown. With blankCount_ 4 and the third question on screen, three records exist and
    // positions 3 and 4 are added. The bound is inclusive because ShowResults raises blankCount_
    // only afterwards.
    for (std::int32_t position = shownCount; position <= blankCount_; ++position) {
        const std::int32_t fileQuestion = FileQuestion(position);
        asked_.push_back({fileQuestion, std::nullopt, RightAnswerOf(fileQuestion), false, false,
                          std::chrono::milliseconds(0)});
    }
    // As at an ordinary end, so NextClick does not take a leftover index for a question still to
    // come.
    questionIndex_ = 0;
    ShowResults();
}

void TestRun::ShowTimeLeft(std::chrono::milliseconds left) {
    // Rounded up: "0:00" would read as the end while there is still time.
    const std::int64_t seconds = (left.count() + 999) / 1000;
    // Ticks within the same second do not touch the window.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    std::string text = OwnText(texts::kTimeLeft);
    // 3725 seconds read "1:02:05" and 65 read "1:05"; only the leading part goes without padding.
    const std::int64_t hours = seconds / 3600;
    if (hours > 0) {
        AppendDecimal(text, hours);
        text += ':';
        AppendTwoDigits(text, seconds / 60 % 60);
    } else {
        AppendDecimal(text, seconds / 60);
    }
    text += ':';
    AppendTwoDigits(text, seconds % 60);
    effects_.SetTimeLeft(text);
}

// What a finished run hands on --------------------------------------------------------

std::vector<MissedQuestion> TestRun::Missed() const {
    std::vector<MissedQuestion> missed;
    for (const Asked& asked : asked_) {
        if (asked.isRight) continue;
        missed.push_back({asked.fileQuestion + 1,
                          text_.Line(text_.QuestionTextLine(asked.fileQuestion)), asked.picked,
                          asked.right});
    }
    // Puts a drawn order back into the file's; the numbers are distinct, so ties do not arise.
    std::sort(missed.begin(), missed.end(),
              [](const MissedQuestion& a, const MissedQuestion& b) { return a.number < b.number; });
    return missed;
}

void TestRun::TellFinished() {
    // Both callers come here after ShowResults, because MakeLog needs the final count and
    // passEnd_.
    if (effects_.WantsRunLog()) effects_.RunFinished(MakeLog());
}

RunLog TestRun::MakeLog() const {
    const auto utf8 = [this](std::string_view text) {
        return text_.Encoding() == TextEncoding::Utf8 ? std::string(text) : Cp1251ToUtf8(text);
    };
    const auto optionalUtf8 =
        [&utf8](std::optional<std::string_view> text) -> std::optional<std::string> {
        // Keeps "nothing picked" apart from an answer whose shown text is empty.
        if (!text) return std::nullopt;
        return utf8(*text);
    };
    RunLog log;
    log.file = file_;
    log.test = &text_;
    log.questions.reserve(asked_.size());
    for (const Asked& asked : asked_) {
        log.questions.push_back({asked.fileQuestion + 1,
                                 utf8(text_.Line(text_.QuestionTextLine(asked.fileQuestion))),
                                 optionalUtf8(asked.picked), optionalUtf8(asked.right),
                                 asked.isRight, asked.answered, asked.spent});
    }
    log.questionCount = blankCount_;
    log.rightCount = rightCount_;
    log.errorCount = blankCount_ - rightCount_;
    const Grade grade = GradeFor(rightCount_, blankCount_);
    // Relies on the grade's text opening with its digit: "4 (Хорошо)" gives 4.
    log.grade = grade.text.front() - '0';
    // The grade's text is Windows-1251 whatever the test's encoding, so it bypasses the utf8
    // helper, which would pass it through unchanged for a UTF-8 test.
    log.gradeText = Cp1251ToUtf8(grade.text);
    log.timeRanOut = timeRanOut_;
    log.timeLimitMinutes = options_.timeLimitMinutes;
    log.retryRound = retryRound_;
    log.duration = passEnd_ - passStart_;
    return log;
}

}  // namespace vorpex
