// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;
class QWidget;

namespace vorpex::ui {

// The system's focus rectangle around the whole widget, for widgets that take the focus
// but draw themselves.
void PaintFocusFrame(QPainter& painter, const QWidget& widget);

}  // namespace vorpex::ui
