#pragma once

#include <QAbstractButton>

#include "ui/PictureFile.h"

namespace vorpex::ui {

// A picture that works as a link: sized to its picture, hand cursor, reachable with Tab
// and pressed with the space bar like any button, named for screen readers.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(const QString& resource, const QString& accessibleName,
                  QWidget* parent = nullptr);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    PictureFile picture_;
};

}  // namespace vorpex::ui
