// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextEncoding.h"

namespace vorpex {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class Page { Questions = 0, Results = 1 };

struct RunLog;

// A question a finished run missed (answered wrong or not at all), in the test's encoding.
struct MissedQuestion {
    std::int32_t number = 0;  // in the file, from 1
    std::string_view question;
    std::optional<std::string_view> picked;  // none: nothing was selected
    std::optional<std::string_view> right;   // none: the question has no answers
};

// Everything the test run does to the window goes through here, so the run can be
// driven and watched without a screen. All texts are bytes in the encoding of the loaded
// test (Windows-1251 until a test says otherwise): test lines as they stand in the file
// and the program's own texts alike.
class TestEffects {
  public:
    virtual ~TestEffects() = default;

    // Comes first in every load: the texts that follow are in this encoding.
    virtual void SetTextEncoding(TextEncoding encoding) = 0;

    virtual void SetQuestionText(std::string_view text) = 0;  // the question on screen
    virtual void SetStatus(std::string_view text) = 0;        // the progress line

    // The answers the user picks from, as shown (marks taken off).
    virtual void ClearShownAnswers() = 0;
    virtual void AddShownAnswer(std::string_view text) = 0;
    virtual bool IsShownAnswerSelected(int position) = 0;

    // The same answers as the file has them, mark and all, kept beside the shown ones.
    virtual void ClearRawAnswers() = 0;
    virtual void AddRawAnswer(std::string_view line) = 0;

    // The last-question flag is the disabled state of "Новый тест": read it back
    // from the button so the two can never drift apart.
    virtual bool IsNewTestEnabled() = 0;
    virtual void SetNewTestEnabled(bool enabled) = 0;
    virtual void SetNextEnabled(bool enabled) = 0;
    virtual void ShowPage(Page page) = 0;

    // The wrong-answer dialog's list, which shows the right answer.
    virtual void ClearWrongAnswers() = 0;
    virtual void AddWrongAnswer(std::string_view text) = 0;
    virtual void ShowWrongAnswerDialog() = 0;  // modal: returns when closed

    virtual std::string FirstCommandLineArgument() = 0;

    // The results page: the number of questions, of right answers and of errors, and
    // the grade in its colour.
    virtual void SetLabelCount(std::string_view text) = 0;
    virtual void SetLabelOtvet(std::string_view text) = 0;
    virtual void SetLabelError(std::string_view text) = 0;
    virtual void SetGrade(std::string_view text, Rgb colour) = 0;

    // What the switches add. A window that knows none of them leaves these as they are.

    // The shown answer selected, -1 for none; asked only after a wrong answer.
    virtual int SelectedShownAnswer() { return -1; }
    // A run is finished and its results are on screen; called only when WantsRunLog(), as
    // the log costs its texts once more.
    virtual bool WantsRunLog() { return false; }
    virtual void RunFinished(const RunLog&) {}
    // "/review": the questions the run missed, set just before the results page shows.
    virtual void ShowMissed(const std::vector<MissedQuestion>&) {}
    // "/time": the time left, refreshed as its shown seconds change; empty off a run.
    virtual void SetTimeLeft(std::string_view) {}
    // "/time": a line above the results, empty unless the time ran out.
    virtual void SetResultsNotice(std::string_view) {}
    // "/time": the time ran out; every open dialog is closed, as if cancelled.
    virtual void CloseDialogs() {}
};

}  // namespace vorpex
