// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace vorpex::ui {

// A label that works as a link: blue, hand cursor, reports mouse movement over it, its
// leaving and clicks. Reachable with Tab and pressed with the space bar (not Enter: Enter
// must not close the dialog that holds it).
class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    void SetUnderline(bool underline);

  signals:
    void mouseMoved();
    void mouseLeft();
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace vorpex::ui
