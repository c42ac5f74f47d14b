/*
 * Loads an SVG resource once, into a renderer the widget owns as its parent, and paints it at the
 * SVG's default size.
 */
#include "ui/SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vorpex::ui {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)) {}

QSize SvgPicture::PictureSize() const {
    return renderer_->defaultSize();
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QSize size = PictureSize();
    // A 100-pixel-wide picture in an 80-pixel widget starts at x = -10, so each side loses 10.
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    renderer_->render(&painter, target);
}

}  // namespace vorpex::ui
