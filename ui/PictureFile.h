// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace vorpex::ui {

// A picture kept as a PNG at its own size and one "@2x" beside it at twice the pixels;
// drawn from whichever suits the screen it lands on.
class PictureFile {
  public:
    explicit PictureFile(const QString& resource);

    // The size it is drawn at, in device-independent pixels.
    QSize Size() const { return size_; }
    void Draw(QPainter& painter, const QRect& target) const;

  private:
    QString resource_;
    QSize size_;
    // Each decoded when first drawn from: most screens need only the plain file.
    mutable QPixmap plain_;
    mutable QIcon icon_;
};

// The program's icon at the title bar's and the task bar's sizes; the same icon, decoded
// once, for as long as the application lives.
QIcon ProgramIcon();

}  // namespace vorpex::ui
