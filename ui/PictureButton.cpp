// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureButton.h"

#include <QPainter>

#include "ui/FocusFrame.h"
#include "ui/LinkAccessible.h"

namespace vorpex::ui {

PictureButton::PictureButton(const QString& resource, const QString& accessibleName,
                             const QString& address, QWidget* parent)
    : QAbstractButton(parent), picture_(resource) {
    InstallLinkAccessibility();
    setAccessibleName(accessibleName);
    setAccessibleDescription(address);
    setToolTip(address);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a mouse click does not take the focus away from the answers.
    setFocusPolicy(Qt::TabFocus);
    resize(sizeHint());
}

QSize PictureButton::sizeHint() const {
    return picture_.Size();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    picture_.Draw(painter, rect());
    if (hasFocus()) PaintFocusFrame(painter, *this);
}

}  // namespace vorpex::ui
