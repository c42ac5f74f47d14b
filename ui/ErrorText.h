// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextEdit>

namespace vorpex::ui {

// The error box's message: plain text that wraps at spaces and, where a run (a long path)
// is wider than a line, anywhere in it, without a character added to the text, and that
// scrolls when the box cannot be as tall as the text. Drawn in the window's colours, as a
// label is.
class ErrorText : public QTextEdit {
    Q_OBJECT
  public:
    ErrorText(const QString& text, QWidget* parent);

    // A line at most `widest` wide, the text's own width when shorter.
    void SetWidest(int widest) { widest_ = widest; }
    // At most `tallest` high: beyond it the text scrolls.
    void SetTallest(int tallest) {
        tallest_ = tallest;
        updateGeometry();
    }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  private:
    int NaturalWidth() const;

    int widest_ = 500;
    int tallest_ = QWIDGETSIZE_MAX;
};

}  // namespace vorpex::ui
