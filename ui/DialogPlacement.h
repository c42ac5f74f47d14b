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

}  // namespace vorpex::ui
