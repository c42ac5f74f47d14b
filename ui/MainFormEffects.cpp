// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainFormEffects.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStackedWidget>
#include <optional>
#include <stdexcept>

#include "ui/Contrast.h"
#include "ui/Cp1251.h"
#include "ui/MissedItem.h"
#include "ui/QuestionLabel.h"
#include "ui/Unit3.h"
#include "ui/htmllist/HtmlListBox.h"

namespace vorpex::ui {

// Carries out a test run's output on the main window's controls. Texts come in as bytes and pass
// through Decoded, which uses the encoding last set, so SetTextEncoding has to precede the texts
// it governs; what is already shown is not decoded again. Requests that reach beyond the controls
// go to callbacks or to the wrong-answer dialog, and are skipped while those are unset. The
// results page is announced from the labels' current texts, so the labels must be filled before
// ShowPage.
QString MainFormEffects::Decoded(std::string_view text) const {
    return FromTestText(text, encoding_);
}

void MainFormEffects::SetText(QLabel* label, std::string_view text) const {
    label->setText(Decoded(text));
    label->adjustSize();
}

void MainFormEffects::SetTextEncoding(TextEncoding encoding) {
    encoding_ = encoding;
}

void MainFormEffects::SetQuestionText(std::string_view text) {
    controls_.question->SetText(Decoded(text));
}

void MainFormEffects::SetStatus(std::string_view text) {
    controls_.status->setText(Decoded(text));
}

void MainFormEffects::ClearShownAnswers() {
    controls_.answers->Clear();
}

void MainFormEffects::AddShownAnswer(std::string_view text) {
    controls_.answers->AddItem(Decoded(text));
}

bool MainFormEffects::IsShownAnswerSelected(int position) {
    return controls_.answers->Selected(position);
}

// The run keeps the raw answer lines itself.
void MainFormEffects::ClearRawAnswers() {}
void MainFormEffects::AddRawAnswer(std::string_view) {}

bool MainFormEffects::IsNewTestEnabled() {
    // Asked relative to the window, so that a disabled window does not count: isEnabled() would
    // then be false even for a button that was never disabled itself.
    return controls_.newTest->isEnabledTo(controls_.window);
}

void MainFormEffects::SetNewTestEnabled(bool enabled) {
    controls_.newTest->setEnabled(enabled);
}

void MainFormEffects::SetNextEnabled(bool enabled) {
    controls_.next->setEnabled(enabled);
}

void MainFormEffects::ShowPage(Page page) {
    // The enumerator's value is the index in the stack, so the order of Page must match the order
    // in which the window added its pages.
    controls_.pages->setCurrentIndex(static_cast<int>(page));
    if (page == Page::Results) {
        // The grade is set just before the page is shown: what the reader says when the
        // focus arrives there.
        QString name = QStringLiteral("Результаты: средний балл %1").arg(controls_.grade->text());
        if (controls_.notice != nullptr && !controls_.notice->text().isEmpty())
            name = controls_.notice->text() + QLatin1Char(' ') + name;
        // Name and description are both set before setFocus below, since a reader speaks them as
        // the focus arrives.
        controls_.resultsPage->setAccessibleName(name);
        controls_.resultsPage->setAccessibleDescription(
            QStringLiteral("Всего вопросов: %1, количество ответов: %2, количество ошибок: %3")
                .arg(controls_.questionCount->text(), controls_.rightCount->text(),
                     controls_.errorCount->text()));
        controls_.resultsPage->setFocus();
    }
}

void MainFormEffects::ClearWrongAnswers() {
    if (wrong_ != nullptr) wrong_->List().Clear();
}

void MainFormEffects::AddWrongAnswer(std::string_view text) {
    if (wrong_ != nullptr) wrong_->List().AddItem(Decoded(text));
}

void MainFormEffects::ShowWrongAnswerDialog() {
    // Modal: the call comes back only once the user has closed the dialog, so the run waits here.
    if (wrong_ != nullptr) wrong_->ShowModal(*controls_.window);
}

std::string MainFormEffects::FirstCommandLineArgument() {
    return firstArgument_;
}

void MainFormEffects::SetLabelCount(std::string_view text) {
    SetText(controls_.questionCount, text);
}

void MainFormEffects::SetLabelOtvet(std::string_view text) {
    SetText(controls_.rightCount, text);
}

void MainFormEffects::SetLabelError(std::string_view text) {
    SetText(controls_.errorCount, text);
}

void MainFormEffects::SetFixedColour(QLabel* label, QColor fixed) const {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, fixed);
    // The text keeps its colour on any page; where the page does not set it off (a dark
    // one, or for green even the default light grey), it stands on white.
    const QColor page = controls_.resultsPage->palette().color(QPalette::Window);
    const bool onWhite = ContrastRatio(fixed, page) < kReadableContrast;
    // Set in both cases, so that a readable colour after an unreadable one puts the page's own
    // background back.
    colours.setColor(QPalette::Window, onWhite ? QColor(Qt::white) : page);
    label->setPalette(colours);
    // A label does not paint its Window colour unless told to; without the fill, the white would
    // not show.
    label->setAutoFillBackground(onWhite);
}

void MainFormEffects::SetGrade(std::string_view text, Rgb colour) {
    SetFixedColour(controls_.grade, QColor(colour.r, colour.g, colour.b));
    SetText(controls_.grade, text);
}

int MainFormEffects::SelectedShownAnswer() {
    // Gives -1 when no answer is selected.
    return controls_.answers->CurrentRow();
}

bool MainFormEffects::WantsRunLog() {
    // With no callback the answer is false, so the run is not asked for a log.
    return controls_.wantsRunLog && controls_.wantsRunLog();
}

void MainFormEffects::RunFinished(const RunLog& log) {
    if (controls_.runFinished) controls_.runFinished(log);
}

// Refills the list of missed questions from scratch and offers the retry button only when there
// are some. The window must supply retry whenever it supplies missed, as only missed is tested.
void MainFormEffects::ShowMissed(const std::vector<MissedQuestion>& missed) {
    if (controls_.missed == nullptr) return;
    const auto decoded = [this](std::optional<std::string_view> text) -> std::optional<QString> {
        // An absent answer stays absent and does not become an empty string, so MissedItemMarkup
        // can tell the two apart.
        if (!text) return std::nullopt;
        return Decoded(*text);
    };
    HtmlListBox& list = *controls_.missed;
    list.Clear();
    try {
        for (const MissedQuestion& question : missed) {
            list.AddItem(MissedItemMarkup(question.number, Decoded(question.question),
                                          decoded(question.picked), decoded(question.right)));
        }
    } catch (const std::length_error&) {
        // More than a list holds: the first ones stay listed, and all are taken again.
    }
    // Tests the run's result and not the list's count: a list cut short by the catch above must
    // not claim that there were no mistakes.
    if (missed.empty()) list.AddItem(QStringLiteral("Ошибок нет: все ответы верные."));
    controls_.retry->setVisible(!missed.empty());
}

void MainFormEffects::SetTimeLeft(std::string_view text) {
    if (controls_.timeLeft != nullptr) controls_.timeLeft->setText(Decoded(text));
}

void MainFormEffects::SetResultsNotice(std::string_view text) {
    if (controls_.notice == nullptr) return;
    SetFixedColour(controls_.notice, QColor(128, 0, 0));  // maroon, as a failing grade
    SetText(controls_.notice, text);
    // An empty text both clears and hides the label, and ShowPage then leaves it out of the page's
    // accessible name. A notice set after ShowPage would be missing from that name.
    controls_.notice->setVisible(!text.empty());
}

void MainFormEffects::CloseDialogs() {
    // Tested first because calling an empty std::function throws.
    if (controls_.closeDialogs) controls_.closeDialogs();
}

}  // namespace vorpex::ui
