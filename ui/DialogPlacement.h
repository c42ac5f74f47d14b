// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vorpex::ui {

// Where a dialog's outer frame goes to be centred on its owner's outer frame; a negative
// coordinate is raised to 0.
QPoint CentredOn(const QRect& ownerFrame, QSize dialogFrame);

// Moves the dialog there.
void CentreOn(QWidget& dialog, const QWidget& owner);

// Where an outer frame goes to be inside the area, moved as little as it takes. One wider
// than the area keeps its right edge in (the close box, the dialogs' buttons), one taller
// its top (the title bar).
QPoint MovedWithin(const QRect& area, const QRect& frame);

// Shrinks the dialog where its outer frame is larger than the area (a screen made small by
// a large scale factor), then moves it as little as it takes to be wholly inside.
void KeepWithin(QWidget& dialog, const QRect& area);

}  // namespace vorpex::ui
