#pragma once

#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace vorpex::ui {

// A picture drawn centred at its own size, whatever room it is given.
class SvgPicture : public QWidget {
    Q_OBJECT
  public:
    explicit SvgPicture(const QString& resource, QWidget* parent = nullptr);

    QSize PictureSize() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSvgRenderer* renderer_;
};

}  // namespace vorpex::ui
