// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FixedDialog.h"

#include <QScreen>

#include "ui/DialogPlacement.h"
#include "ui/FixedFrameHints.h"

namespace vorpex::ui {

FixedDialog::FixedDialog(QSize clientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setFixedSize(clientSize);
}

void FixedDialog::setVisible(bool visible) {
    // Before Qt shows it: the controls then show with it, and the focus is where they put
    // it.
    if (visible) EnsureBuilt();
    QDialog::setVisible(visible);
}

void FixedDialog::EnsureBuilt() {
    if (built_) return;
    built_ = true;
    BuildContents();
}

void FixedDialog::ShowModal(const QWidget& owner) {
    if (!placed_) {
        CentreOn(*this, owner);
        placed_ = true;
    }
    // Also where it was left: the screen may have changed since.
    if (const QScreen* on = owner.screen()) KeepWithin(*this, on->availableGeometry());
    exec();
}

void FixedDialog::showEvent(QShowEvent* event) {
    AskForFixedFrame(*this);  // before the window is mapped, which follows this event
    QDialog::showEvent(event);
}

}  // namespace vorpex::ui
