// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSize>

namespace vorpex::ui {

// A dialog with a fixed frame (no resizing, no minimise or maximise box) and a client area
// of a set size, that opens centred on its owner the first time and where it was left
// after that. Its controls are built when it is first shown or first needed: the program
// creates its dialogs at start, and the first screen needs neither.
class FixedDialog : public QDialog {
    Q_OBJECT
  public:
    FixedDialog(QSize clientSize, QWidget* parent);

    // Modal: returns when the dialog is closed.
    void ShowModal(const QWidget& owner);

    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* event) override;
    // Builds the controls, once.
    virtual void BuildContents() = 0;
    void EnsureBuilt();
    bool Built() const { return built_; }

  private:
    bool placed_ = false;
    bool built_ = false;
};

}  // namespace vorpex::ui
