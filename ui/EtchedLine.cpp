// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EtchedLine.h"

#include <QPainter>

namespace vorpex::ui {

// Fills two one-pixel rows from the palette, dark above light; at the bottom edge a height of 10
// puts them in rows 8 and 9.
EtchedLine::EtchedLine(Edge edge, QWidget* parent) : QWidget(parent), edge_(edge) {}

void EtchedLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int top = edge_ == Edge::Top ? 0 : height() - 2;
    painter.fillRect(0, top, width(), 1, palette().color(QPalette::Dark));
    painter.fillRect(0, top + 1, width(), 1, palette().color(QPalette::Light));
}

}  // namespace vorpex::ui
