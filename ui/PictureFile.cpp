// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureFile.h"

#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

namespace vorpex::ui {

namespace {

// Adds "name.png" and, beside it, "name@2x.png" drawn at twice the pixels.
void AddBothRatios(QIcon& icon, const QString& resource, QSize size) {
    QString sharp = resource;
    sharp.insert(sharp.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    icon.addFile(resource, size);
    icon.addFile(sharp, size * 2);
}

}  // namespace

PictureFile::PictureFile(const QString& resource) : size_(QImageReader(resource).size()) {
    AddBothRatios(icon_, resource, size_);
}

void PictureFile::Draw(QPainter& painter, const QRect& target) const {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, icon_.pixmap(target.size(), ratio));
}

QIcon ProgramIcon() {
    QIcon icon;
    AddBothRatios(icon, QStringLiteral(":/vorpex/icon16.png"), QSize(16, 16));
    AddBothRatios(icon, QStringLiteral(":/vorpex/icon32.png"), QSize(32, 32));
    return icon;
}

}  // namespace vorpex::ui
