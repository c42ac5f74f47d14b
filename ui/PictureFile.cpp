// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureFile.h"

#include <QCoreApplication>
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

PictureFile::PictureFile(const QString& resource)
    : resource_(resource), size_(QImageReader(resource).size()) {}

void PictureFile::Draw(QPainter& painter, const QRect& target) const {
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (ratio == 1.0 && target.size() == size_) {
        if (plain_.isNull()) plain_ = QPixmap(resource_);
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
