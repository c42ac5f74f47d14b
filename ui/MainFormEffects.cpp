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
#include "ui/MainFormHooks.h"
#include "ui/MissedItem.h"
#include "ui/QuestionLabel.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/htmllist/HtmlListBox.h"

namespace vorpex::ui {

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
    form_.Qsten->SetText(Decoded(text));
}

void MainFormEffects::SetStatus(std::string_view text) {
    form_.Status->setText(Decoded(text));
}

void MainFormEffects::ClearShownAnswers() {
    form_.ListBox1->Clear();
}

void MainFormEffects::AddShownAnswer(std::string_view text) {
    form_.ListBox1->AddItem(Decoded(text));
}

bool MainFormEffects::IsShownAnswerSelected(int position) {
    return form_.ListBox1->Selected(position);
}

// The run keeps the raw answer lines itself.
void MainFormEffects::ClearRawAnswers() {}
void MainFormEffects::AddRawAnswer(std::string_view) {}

bool MainFormEffects::IsNewTestEnabled() {
    return form_.NewTest->isEnabledTo(&form_);
}

void MainFormEffects::SetNewTestEnabled(bool enabled) {
    form_.NewTest->setEnabled(enabled);
}

void MainFormEffects::SetNextEnabled(bool enabled) {
    form_.Next->setEnabled(enabled);
}

void MainFormEffects::ShowPage(Page page) {
    form_.Notebook1->setCurrentIndex(static_cast<int>(page));
    if (page == Page::Results) {
        // The grade is set just before the page is shown: what the reader says when the
        // focus arrives there.
        QString name = QStringLiteral("Результаты: средний балл %1").arg(form_.Ocenka->text());
        if (form_.Notice != nullptr && !form_.Notice->text().isEmpty())
            name = form_.Notice->text() + QLatin1Char(' ') + name;
        form_.ResultsPage->setAccessibleName(name);
        form_.ResultsPage->setAccessibleDescription(
            QStringLiteral("Всего вопросов: %1, количество ответов: %2, количество ошибок: %3")
                .arg(form_.LabelCount->text(), form_.LabelOtvet->text(), form_.LabelError->text()));
        form_.ResultsPage->setFocus();
    }
}

void MainFormEffects::ClearWrongAnswers() {
    if (form_.wrong_ != nullptr) form_.wrong_->List().Clear();
}

void MainFormEffects::AddWrongAnswer(std::string_view text) {
    if (form_.wrong_ != nullptr) form_.wrong_->List().AddItem(Decoded(text));
}

void MainFormEffects::ShowWrongAnswerDialog() {
    if (form_.wrong_ != nullptr) form_.wrong_->ShowModal(form_);
}

std::string MainFormEffects::FirstCommandLineArgument() {
    return form_.firstArgument_;
}

void MainFormEffects::SetLabelCount(std::string_view text) {
    SetText(form_.LabelCount, text);
}

void MainFormEffects::SetLabelOtvet(std::string_view text) {
    SetText(form_.LabelOtvet, text);
}

void MainFormEffects::SetLabelError(std::string_view text) {
    SetText(form_.LabelError, text);
}

void MainFormEffects::SetFixedColour(QLabel* label, QColor fixed) const {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, fixed);
    // The text keeps its colour on any page; where the page does not set it off (a dark
    // one, or for green even the default light grey), it stands on white.
    const QColor page = form_.ResultsPage->palette().color(QPalette::Window);
    const bool onWhite = ContrastRatio(fixed, page) < kReadableContrast;
    colours.setColor(QPalette::Window, onWhite ? QColor(Qt::white) : page);
    label->setPalette(colours);
    label->setAutoFillBackground(onWhite);
}

void MainFormEffects::SetGrade(std::string_view text, Rgb colour) {
    SetFixedColour(form_.Ocenka, QColor(colour.r, colour.g, colour.b));
    SetText(form_.Ocenka, text);
}

int MainFormEffects::SelectedShownAnswer() {
    return form_.ListBox1->CurrentRow();
}

bool MainFormEffects::WantsRunLog() {
    return form_.hooks_ != nullptr && form_.hooks_->WantsRunLog();
}

void MainFormEffects::RunFinished(const RunLog& log) {
    if (form_.hooks_ != nullptr) form_.hooks_->RunFinished(form_, log);
}

void MainFormEffects::ShowMissed(const std::vector<MissedQuestion>& missed) {
    if (form_.ListBox3 == nullptr) return;
    const auto decoded = [this](std::optional<std::string_view> text) -> std::optional<QString> {
        if (!text) return std::nullopt;
        return Decoded(*text);
    };
    HtmlListBox& list = *form_.ListBox3;
    list.Clear();
    try {
        for (const MissedQuestion& question : missed) {
            list.AddItem(MissedItemMarkup(question.number, Decoded(question.question),
                                          decoded(question.picked), decoded(question.right)));
        }
    } catch (const std::length_error&) {
        // More than a list holds: the first ones stay listed, and all are taken again.
    }
    if (missed.empty()) list.AddItem(QStringLiteral("Ошибок нет: все ответы верные."));
    form_.Retry->setVisible(!missed.empty());
}

void MainFormEffects::SetTimeLeft(std::string_view text) {
    if (form_.TimeLeft != nullptr) form_.TimeLeft->setText(Decoded(text));
}

void MainFormEffects::SetResultsNotice(std::string_view text) {
    if (form_.Notice == nullptr) return;
    SetFixedColour(form_.Notice, QColor(128, 0, 0));  // maroon, as a failing grade
    SetText(form_.Notice, text);
    form_.Notice->setVisible(!text.empty());
}

void MainFormEffects::CloseDialogs() {
    form_.CloseDialogs();
}

}  // namespace vorpex::ui
