// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureButton.h"

#include <QPainter>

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
    // Not a tab stop (the window has four); a reader reaches it as a link and presses it
    // through its action, and a click does not take the focus away from the answers.
    setFocusPolicy(Qt::NoFocus);
    resize(picture_.Size());  // sizeHint(), without a virtual call from the constructor
}

QSize PictureButton::sizeHint() const {
    return picture_.Size();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    picture_.Draw(painter, rect());
}

}  // namespace vorpex::ui
