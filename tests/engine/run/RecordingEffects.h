// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    // Returns the calls so far and forgets them.
    std::vector<std::string> Take();

    // What the window answers.
    int selected = -1;  // the selected shown answer, -1 for none
    std::string firstArgument;

    // The window's own state as the calls left it.
    bool newTestEnabled = true;
    std::vector<std::string> shown;
    std::vector<std::string> wrong;
    int dialogsShown = 0;

  private:
    void Record(std::string call) { calls_.push_back(std::move(call)); }

    std::vector<std::string> calls_;
};

}  // namespace vorpex::testing
