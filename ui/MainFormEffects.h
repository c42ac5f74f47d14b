// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/run/TestEffects.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace vorpex::ui {

class HtmlListBox;
class QuestionLabel;
class TForm3;

// The main window's controls that the test run changes, and what the window does for it
// beyond them; made by the window once it has built them. Those only some switches need
// are null without them.
struct MainFormControls {
    QWidget* window = nullptr;  // the wrong-answer dialog's owner, the buttons' ancestor
    QuestionLabel* question = nullptr;
    QLabel* status = nullptr;
    QLabel* timeLeft = nullptr;
    HtmlListBox* answers = nullptr;
    QPushButton* newTest = nullptr;
    QPushButton* next = nullptr;
    QStackedWidget* pages = nullptr;  // the questions' page and the results' page
    QWidget* resultsPage = nullptr;
    QLabel* questionCount = nullptr;
    QLabel* rightCount = nullptr;
    QLabel* errorCount = nullptr;
    QLabel* grade = nullptr;
    QLabel* notice = nullptr;  // over the results
    HtmlListBox* missed = nullptr;
    QPushButton* retry = nullptr;
    std::function<bool()> wantsRunLog;
    std::function<void(const RunLog&)> runFinished;
    std::function<void()> closeDialogs;
};

// What the test run does to the main window, on its controls: TForm1 owns one and hands
// it to its run. Texts arrive as bytes in the loaded test's encoding.
class MainFormEffects : public TestEffects {
  public:
    // firstArgument: the program's first command-line argument.
    explicit MainFormEffects(std::string firstArgument)
        : firstArgument_(std::move(firstArgument)) {}

    // Before the run first acts.
    void SetControls(MainFormControls controls) { controls_ = std::move(controls); }
    // The dialog comes to life after the main window; until then a wrong answer shows
    // nothing.
    void SetWrongAnswerDialog(TForm3* wrong) { wrong_ = wrong; }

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

    const std::string firstArgument_;
    MainFormControls controls_;
    TForm3* wrong_ = nullptr;
    TextEncoding encoding_ = TextEncoding::Windows1251;
};

}  // namespace vorpex::ui
