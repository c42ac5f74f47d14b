// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run/TestEffects.h"

class QLabel;

namespace vorpex::ui {

class TForm1;

// What the test run does to the main window, on its controls: TForm1 owns one and hands
// it to its run. Texts arrive as bytes in the loaded test's encoding.
class MainFormEffects : public TestEffects {
  public:
    explicit MainFormEffects(TForm1& form) : form_(form) {}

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
    int SelectedShownAnswer() override;
    bool WantsRunLog() override;
    void RunFinished(const RunLog& log) override;
    void ShowMissed(const std::vector<MissedQuestion>& missed) override;
    void SetTimeLeft(std::string_view text) override;
    void SetResultsNotice(std::string_view text) override;
    void CloseDialogs() override;

  private:
    QString Decoded(std::string_view text) const;
    void SetText(QLabel* label, std::string_view text) const;
    void SetFixedColour(QLabel* label, QColor fixed) const;

    TForm1& form_;
    TextEncoding encoding_ = TextEncoding::Windows1251;
};

}  // namespace vorpex::ui
