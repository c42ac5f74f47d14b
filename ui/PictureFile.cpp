// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureFile.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

namespace vorpex::ui {

namespace {

// Read as PNG, never guessed: to guess, Qt loads every image plug-in on the machine and
// asks each whether it can read the file. A "@2x" name gives the image that ratio.
void ReadAsPng(QImageReader& reader) {
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

QImage ReadPng(const QString& resource) {
    QImageReader reader(resource);
    ReadAsPng(reader);
    return reader.read();
}

QSize PngSize(const QString& resource) {
    QImageReader reader(resource);
    ReadAsPng(reader);
    return reader.size();
}

// Adds "name.png" and, beside it, "name@2x.png" drawn at twice the pixels. On a screen
// of a higher ratio, Qt's addFile also adds placeholders for the "@2x" file, which only it
// can make; on others the two ways give the same icon.
void AddBothRatios(QIcon& icon, const QString& resource, QSize size) {
    QString sharp = resource;
    sharp.insert(sharp.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    if (qApp->devicePixelRatio() > 1.0) {
        icon.addFile(resource, size);
        icon.addFile(sharp, size * 2);
        return;
    }
    icon.addPixmap(QPixmap::fromImage(ReadPng(resource)));
    icon.addPixmap(QPixmap::fromImage(ReadPng(sharp)));
}

}  // namespace

PictureFile::PictureFile(const QString& resource) : resource_(resource), size_(PngSize(resource)) {}

void PictureFile::Draw(QPainter& painter, const QRect& target) const {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (ratio == 1.0 && target.size() == size_) {
        if (plain_.isNull()) plain_ = QPixmap::fromImage(ReadPng(resource_));
        painter.drawPixmap(target, plain_);
        return;
    }
    // The icon picks the file for the ratio and scales it where neither fits.
    if (icon_.isNull()) AddBothRatios(icon_, resource_, size_);
    painter.drawPixmap(target, icon_.pixmap(target.size(), ratio));
}

namespace {

QIcon& KeptProgramIcon() {
    static QIcon icon;
    return icon;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon& icon = KeptProgramIcon();
    if (icon.isNull()) {
        AddBothRatios(icon, QStringLiteral(":/vorpex/icon16.png"), QSize(16, 16));
        AddBothRatios(icon, QStringLiteral(":/vorpex/icon32.png"), QSize(32, 32));
        // Its pixmaps must go before the application does.
        qAddPostRoutine([] { KeptProgramIcon() = QIcon(); });
    }
    return icon;
}

}  // namespace vorpex::ui
