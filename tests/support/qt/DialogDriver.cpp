// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/qt/DialogDriver.h"

#include <QApplication>
#include <QDialog>

#include "tests/support/qt/Application.h"

namespace vorpex::testing {

DialogDriver::DialogDriver() {
    App();
    connect(&timer_, &QTimer::timeout, this, &DialogDriver::Poll);
    timer_.start(5);
}

DialogDriver& DialogDriver::Then(Action action) {
    actions_.push_back(std::move(action));
    return *this;
}

QWidget* DialogDriver::OpenDialog() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // The new-test question is a box of its own that leaves the main window usable.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMessageBox*>(window) != nullptr) return window;
    }
    return nullptr;
}

void DialogDriver::Poll() {
    QWidget* dialog = OpenDialog();
    if (dialog == nullptr || (dialog == handled_ && dialog->isVisible())) return;
    // A dialog is shown a moment before it is active and has its focus; steps that look
    // at the focus need the active one. A second is plenty for any platform to activate it.
    if (!dialog->isActiveWindow() && ++inactivePolls_ < 200) return;
    inactivePolls_ = 0;
    if (actions_.empty()) {
        unexpected_ << dialog->windowTitle();
        if (auto* box = qobject_cast<QDialog*>(dialog)) {
            box->done(QDialog::Rejected);
        } else {
            dialog->close();
        }
        return;
    }
    const Action action = std::move(actions_.front());
    actions_.pop_front();
    // Marked first: an action may wait for the dialog, and this runs again meanwhile.
    handled_ = dialog;
    action(*dialog);
    handled_ = dialog->isVisible() ? dialog : nullptr;
}

QString SeenText(const QMessageBox& box) {
    return box.text().remove(QChar(0x200B));
}

}  // namespace vorpex::testing
