// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace vorpex::ui {

// The largest rectangle within geometry (a child's, in parent's coordinates) whose edges
// fall on whole pixels of the screen. At a fractional scale factor a framed control with
// an edge between two pixels loses that side of its frame; at a whole one nothing moves.
QRect OnWholeDevicePixels(const QWidget& parent, const QRect& geometry);

}  // namespace vorpex::ui
