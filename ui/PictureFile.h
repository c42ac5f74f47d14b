// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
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
    QIcon icon_;
    QSize size_;
};

// The program's icon at the title bar's and the task bar's sizes.
QIcon ProgramIcon();

}  // namespace vorpex::ui
