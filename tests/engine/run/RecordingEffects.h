// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/RunLog.h"
#include "engine/run/TestEffects.h"

namespace vorpex::testing {

// Writes every effect call down, in order, as a short string ("status:<text>",
// "newtest=0", "selected?1"...), texts as the bytes they arrive in.
class RecordingEffects : public TestEffects {
  public:
    void SetTextEncoding(TextEncoding encoding) override;
    void SetQuestionText(std::string_view text) override;
    void SetStatus(std::string_view text) override;
    void ClearShownAnswers() override;
    void AddShownAnswer(std::string_view text) override;
    bool IsShownAnswerSelected(int position) override;
    void ClearRawAnswers() override;
    void AddRawAnswer(std::string_view line) override;
    bool IsNewTestEnabled() override;
    void SetNewTestEnabled(bool enabled) override;
    void SetNextEnabled(bool enabled) override;
    void ShowPage(Page page) override;
    void ClearWrongAnswers() override;
    void AddWrongAnswer(std::string_view text) override;
    void ShowWrongAnswerDialog() override;
    std::string FirstCommandLineArgument() override;
    void SetLabelCount(std::string_view text) override;
    void SetLabelOtvet(std::string_view text) override;
    void SetLabelError(std::string_view text) override;
    void SetGrade(std::string_view text, Rgb colour) override;
    // Not written down: a walk without switches asks for these too, and its calls stay
    // those of the plain window.
    int SelectedShownAnswer() override { return selected; }
    bool WantsRunLog() override { return true; }
    void RunFinished(const RunLog& log) override {
        logs.push_back(log);
        lastCallBeforeFinish = calls_.empty() ? std::string() : calls_.back();
    }
    // Only the switches call these.
    void ShowMissed(const std::vector<MissedQuestion>& missed) override;
    void SetTimeLeft(std::string_view text) override;
    void SetResultsNotice(std::string_view text) override;
    void CloseDialogs() override;

    // Returns the calls so far and forgets them.
    std::vector<std::string> Take();
    const std::vector<std::string>& Calls() const { return calls_; }

    // What the window answers.
    int selected = -1;  // the selected shown answer, -1 for none
    std::string firstArgument;

    // The window's own state as the calls left it.
    bool newTestEnabled = true;
    std::vector<std::string> shown;
    std::vector<std::string> wrong;
    int dialogsShown = 0;
    std::vector<RunLog> logs;  // one per finished run (its test pointer long gone)
    std::string lastCallBeforeFinish;
    // The missed list last shown, one "number|question|picked|right" each ("-" for none).
    std::vector<std::string> missed;
    std::string timeLeft;
    // Called inside the wrong-answer dialog's wait, as a timer would be.
    std::function<void()> whileDialogOpen;

  private:
    void Record(std::string call) { calls_.push_back(std::move(call)); }

    std::vector<std::string> calls_;
};

}  // namespace vorpex::testing
