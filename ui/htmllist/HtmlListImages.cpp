#include "ui/htmllist/HtmlListImages.h"

#include <QPainter>
#include <QTextImageFormat>
#include <algorithm>

#include "ui/htmllist/HtmlListLimits.h"
#include "ui/htmllist/HtmlListResources.h"

namespace vorpex::ui {

HtmlListImages::HtmlListImages(QObject* parent) : QObject(parent) {}

const QImage& HtmlListImages::Picture(const QString& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) it = pictures_.insert(name, LoadLocalPicture(name));
    return *it;
}

QSizeF HtmlListImages::NaturalSize(QTextDocument*, int, const QTextFormat& format) {
    const QTextImageFormat image = format.toImageFormat();
    const QImage& picture = Picture(image.name());
    const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
    QSizeF size = picture.isNull() ? QSizeF(0, 0) : QSizeF(picture.size());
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

QSizeF HtmlListImages::intrinsicSize(QTextDocument* document, int position,
                                     const QTextFormat& format) {
    // However large a picture asks to be, a row shows at most its top; beyond that the
    // layout's sums would overflow and stall.
    const QSizeF size = NaturalSize(document, position, format);
    return {std::clamp(size.width(), 0.0, kMaxPictureSide),
            std::clamp(size.height(), 0.0, kMaxPictureSide)};
}

void HtmlListImages::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                const QTextFormat& format) {
    const QImage& picture = Picture(format.toImageFormat().name());
    if (!picture.isNull()) painter->drawImage(rect, picture);
}

}  // namespace vorpex::ui
