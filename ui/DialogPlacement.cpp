// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogPlacement.h"

#include <QWidget>
#include <algorithm>

namespace vorpex::ui {

namespace {

QSize FrameExtra(const QWidget& window) {
    return window.frameGeometry().size() - window.geometry().size();
}

}  // namespace

QPoint CentredOn(const QRect& ownerFrame, QSize dialogFrame) {
    const int x = ownerFrame.x() + (ownerFrame.width() - dialogFrame.width()) / 2;
    const int y = ownerFrame.y() + (ownerFrame.height() - dialogFrame.height()) / 2;
    return {std::max(x, 0), std::max(y, 0)};
}

void CentreOn(QWidget& dialog, const QWidget& owner) {
    // A window not yet shown has no frame of its own; its owner's is the best estimate.
    QSize extra = FrameExtra(dialog);
    if (extra.isNull()) extra = FrameExtra(owner);
    // move() places a window by its outer frame.
    dialog.move(CentredOn(owner.frameGeometry(), dialog.size() + extra));
}

}  // namespace vorpex::ui
