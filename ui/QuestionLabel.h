// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace vorpex::ui {

// The question text with "&" as a mnemonic mark: a single "&" is not drawn and underlines
// the next character, "&&" shows one "&". Word-wrapped and centred vertically at a fixed
// size, so a question too tall for it loses its first and last lines alike.
class QuestionLabel : public QLabel {
    Q_OBJECT
  public:
    explicit QuestionLabel(QWidget* parent = nullptr);

    void SetText(const QString& text);

    // What is seen, without the marks: also what a screen reader says.
    static QString WithoutMnemonics(const QString& text);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vorpex::ui
