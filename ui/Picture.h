// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include "ui/PictureFile.h"

namespace vorpex::ui {

// A picture drawn centred at its own size, whatever room it is given.
class Picture : public QWidget {
    Q_OBJECT
  public:
    explicit Picture(const QString& resource, QWidget* parent = nullptr);

    QSize PictureSize() const { return picture_.Size(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PictureFile picture_;
};

}  // namespace vorpex::ui
