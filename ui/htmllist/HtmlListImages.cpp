// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListImages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextDocument>
#include <QTextImageFormat>
#include <algorithm>

#include "ui/htmllist/HtmlListDocument.h"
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

constexpr int kStandInPadding = 3;

// The font the picture's line is set in.
QFont FontOf(const QTextDocument* document, const QTextFormat& format) {
    const QFont own = format.toCharFormat().font();
    return document != nullptr ? own.resolve(document->defaultFont()) : own;
}

// In place of a picture that cannot be shown: its name in a frame, so the answer is still
// there to be seen and picked.
QSizeF StandInSize(const QTextDocument* document, const QTextFormat& format) {
    const QFontMetricsF metrics(FontOf(document, format));
    const qreal width = metrics.horizontalAdvance(PictureSpokenName(format.toImageFormat()));
    return {std::min(width, kMaxPictureSide) + 2 * kStandInPadding,
            metrics.height() + 2 * kStandInPadding};
}

void DrawStandIn(QPainter& painter, const QRectF& rect, const QTextDocument* document,
                 const QTextFormat& format) {
    painter.save();
    const QColor ink = painter.pen().color();
    painter.setPen(QPen(ink, 0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    const QFont font = FontOf(document, format);
    painter.setFont(font);
    painter.setPen(ink);
    const QRectF inside =
        rect.adjusted(kStandInPadding, kStandInPadding, -kStandInPadding, -kStandInPadding);
    const QString name = QFontMetricsF(font).elidedText(PictureSpokenName(format.toImageFormat()),
                                                        Qt::ElideMiddle, inside.width());
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
    painter.restore();
}

}  // namespace

HtmlListImages::HtmlListImages(HtmlListPictures& pictures, QObject* parent)
    : QObject(parent), pictures_(pictures) {}

QSizeF HtmlListImages::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
    const QTextImageFormat image = format.toImageFormat();
    // Both sides given: the file is not even looked at.
    const bool sized =
        image.hasProperty(QTextFormat::ImageWidth) && image.hasProperty(QTextFormat::ImageHeight);
    if (!sized && pictures_.Find(image.name()).trouble != PictureTrouble::None) {
        return StandInSize(document, format);
    }
    const QSize picture = sized ? QSize() : pictures_.Find(image.name()).natural;
    // However large a picture asks to be, a row shows at most its top; beyond that the
    // layout's sums would overflow and stall.
    const QSizeF size = NaturalSize(image, picture);
    return {std::clamp(size.width(), 0.0, kMaxPictureSide),
            std::clamp(size.height(), 0.0, kMaxPictureSide)};
}

void HtmlListImages::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int,
                                const QTextFormat& format) {
    const HtmlListPictures::Picture& picture = pictures_.Find(format.toImageFormat().name());
    if (!picture.image.isNull()) {
        painter->drawImage(rect, picture.image);
    } else if (picture.trouble != PictureTrouble::None && !rect.isEmpty()) {
        DrawStandIn(*painter, rect, document, format);
    }
}

}  // namespace vorpex::ui
