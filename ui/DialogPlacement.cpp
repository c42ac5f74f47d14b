// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogPlacement.h"

#include <QWidget>
#include <algorithm>

namespace vorpex::ui {

namespace {

// Null until the window has a frame, which the callers take as unknown.
QSize FrameExtra(const QWidget& window) {
    return window.frameGeometry().size() - window.geometry().size();
}

// A window not yet shown has no frame of its own; its owner's is the best estimate.
QSize EstimatedFrameExtra(const QWidget& window) {
    QSize extra = FrameExtra(window);
    const QWidget* owner = window.parentWidget();
    if (extra.isNull() && owner != nullptr) extra = FrameExtra(*owner->window());
    return extra;
}

}  // namespace

QPoint CentredOn(const QRect& ownerFrame, QSize dialogFrame) {
    const int x = ownerFrame.x() + (ownerFrame.width() - dialogFrame.width()) / 2;
    const int y = ownerFrame.y() + (ownerFrame.height() - dialogFrame.height()) / 2;
    // An owner at x 10, 300 wide, with a dialog 400 wide gives -40, raised to 0.
    return {std::max(x, 0), std::max(y, 0)};
}

void CentreOn(QWidget& dialog, const QWidget& owner) {
    QSize extra = FrameExtra(dialog);
    if (extra.isNull()) extra = FrameExtra(owner);
    // move() places a window by its outer frame.
    dialog.move(CentredOn(owner.frameGeometry(), dialog.size() + extra));
}

QPoint MovedWithin(const QRect& area, const QRect& frame) {
    // The outer call decides when the frame does not fit. For an area from 0 to 1000, a frame 1200
    // wide goes to x -200, its right edge at 1000; for the height the order is turned round, so
    // the top wins.
    const int x = std::min(std::max(frame.x(), area.x()), area.x() + area.width() - frame.width());
    const int y =
        std::max(std::min(frame.y(), area.y() + area.height() - frame.height()), area.y());
    return {x, y};
}

void KeepWithin(QWidget& dialog, const QRect& area) {
    const QSize extra = EstimatedFrameExtra(dialog);
    // A frame larger than the area would leave a negative room; it counts as 0.
    const QSize room = (area.size() - extra).expandedTo(QSize(0, 0));
    if (dialog.width() > room.width() || dialog.height() > room.height()) {
        dialog.resize(dialog.size().boundedTo(room));
    }
    // Uses the size after any shrinking, so the resize has to come first.
    dialog.move(MovedWithin(area, QRect(dialog.frameGeometry().topLeft(), dialog.size() + extra)));
}

}  // namespace vorpex::ui
