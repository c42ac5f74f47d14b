// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "engine/run/TestEffects.h"

namespace vorpex::bench {

// A window that keeps only what the run reads back; picks the first answer always.
class NoOpEffects : public TestEffects {
  public:
    void SetTextEncoding(TextEncoding) override {}
    void SetQuestionText(std::string_view) override {}
    void SetStatus(std::string_view) override {}
    void ClearShownAnswers() override {}
    void AddShownAnswer(std::string_view) override {}
    // Positions count from zero, so the first answer is the one chosen, which is the marked one in
    // the tests of ManyQuestionsTest.
    bool IsShownAnswerSelected(int position) override { return position == 0; }
    void ClearRawAnswers() override {}
    void AddRawAnswer(std::string_view) override {}
    // Gives back what SetNewTestEnabled last stored, or true before its first call, so the run
    // sees its own change.
    bool IsNewTestEnabled() override { return newTestEnabled; }
    void SetNewTestEnabled(bool enabled) override { newTestEnabled = enabled; }
    void SetNextEnabled(bool) override {}
    void ShowPage(Page p) override { page = p; }
    void ClearWrongAnswers() override {}
    void AddWrongAnswer(std::string_view) override {}
    void ShowWrongAnswerDialog() override {}
    // The same argument that WindowStepBench passes to the real window, where it keeps a wrong
    // answer from showing a dialog.
    std::string FirstCommandLineArgument() override { return "/not"; }
    void SetLabelCount(std::string_view) override {}
    void SetLabelOtvet(std::string_view) override {}
    void SetLabelError(std::string_view) override {}
    void SetGrade(std::string_view, Rgb) override {}

    // Public, as is the page, so a caller can read the state directly after a step.
    bool newTestEnabled = true;
    Page page = Page::Questions;
};

}  // namespace vorpex::bench
