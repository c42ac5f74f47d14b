// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace vorpex::ui {

// A two-pixel etched line (a shadow row over a highlight row) along the top or the
// bottom of the widget.
class EtchedLine : public QWidget {
    Q_OBJECT
  public:
    enum class Edge { Top, Bottom };
    explicit EtchedLine(Edge edge, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Edge edge_;
};

}  // namespace vorpex::ui
