// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSize>

namespace vorpex::ui {

// A dialog with a fixed frame (no resizing, no minimise or maximise box) and a client area
// of a set size, that opens centred on its owner the first time and where it was left
// after that.
class FixedDialog : public QDialog {
    Q_OBJECT
  public:
    FixedDialog(QSize clientSize, QWidget* parent);

    // Modal: returns when the dialog is closed.
    void ShowModal(const QWidget& owner);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool placed_ = false;
};

}  // namespace vorpex::ui
