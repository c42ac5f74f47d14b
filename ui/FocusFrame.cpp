// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FocusFrame.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace vorpex::ui {

// Copies the widget's state and rectangle into a style option, then has the widget's own style
// draw it with the caller's painter.
void PaintFocusFrame(QPainter& painter, const QWidget& widget) {
    QStyleOptionFocusRect option;
    option.initFrom(&widget);
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

}  // namespace vorpex::ui
