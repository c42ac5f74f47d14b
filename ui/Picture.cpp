// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Picture.h"

#include <QPainter>

namespace vorpex::ui {

// Loads a picture and paints it centred in the widget.
Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent), picture_(resource) {}

void Picture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QSize size = PictureSize();
    // A picture 40 wide in a width of 100 starts at 30.
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    picture_.Draw(painter, target);
}

}  // namespace vorpex::ui
