// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

#include "ui/PictureFile.h"

namespace vorpex::ui {

// A picture that works as a link: sized to its picture, hand cursor, reachable with Tab
// and pressed with the space bar like any button, named for screen readers.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    // accessibleName says what it does; address is where it leads, shown as its tip.
    PictureButton(const QString& resource, const QString& accessibleName, const QString& address,
                  QWidget* parent = nullptr);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PictureFile picture_;
};

}  // namespace vorpex::ui
