// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListImages.h"

#include <QPainter>
#include <QTextImageFormat>
#include <algorithm>

#include "ui/htmllist/HtmlListLimits.h"
#include "ui/htmllist/HtmlListPictures.h"

namespace vorpex::ui {

namespace {

QSizeF NaturalSize(const QTextImageFormat& image, QSize picture) {
    const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
    const QSizeF size = picture.isValid() ? QSizeF(picture) : QSizeF(0, 0);
    if (hasWidth && hasHeight) return {image.width(), image.height()};
    // One side given: the other follows the picture's proportions.
    if (hasWidth) {
        const qreal h = size.width() > 0 ? size.height() * image.width() / size.width() : 0;
        return {image.width(), h};
    }
    if (hasHeight) {
        const qreal w = size.height() > 0 ? size.width() * image.height() / size.height() : 0;
        return {w, image.height()};
    }
    return size;
}

}  // namespace

HtmlListImages::HtmlListImages(HtmlListPictures& pictures, QObject* parent)
    : QObject(parent), pictures_(pictures) {}

QSizeF HtmlListImages::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    const QTextImageFormat image = format.toImageFormat();
    // Both sides given: the file is not even looked at.
    const bool sized =
        image.hasProperty(QTextFormat::ImageWidth) && image.hasProperty(QTextFormat::ImageHeight);
    const QSize picture = sized ? QSize() : pictures_.Find(image.name()).natural;
    // However large a picture asks to be, a row shows at most its top; beyond that the
    // layout's sums would overflow and stall.
    const QSizeF size = NaturalSize(image, picture);
    return {std::clamp(size.width(), 0.0, kMaxPictureSide),
            std::clamp(size.height(), 0.0, kMaxPictureSide)};
}

void HtmlListImages::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                const QTextFormat& format) {
    const QImage& picture = pictures_.Find(format.toImageFormat().name()).image;
    if (!picture.isNull()) painter->drawImage(rect, picture);
}

}  // namespace vorpex::ui
