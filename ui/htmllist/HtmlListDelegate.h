// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace vorpex::ui {

class HtmlListModel;

// Draws one row of the answers list from its laid-out text, clipped to the row: the
// selected row on the highlight colour, the row with the keyboard focus framed.
class HtmlListDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    // Rows are 4 px taller than their text: 2 above, 2 below; the text starts 2 px in.
    static constexpr int TextOffset = 2;

    explicit HtmlListDelegate(const HtmlListModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The target of the link drawn at point in row, whose rectangle is rowRect (both in the
    // view's coordinates), or empty.
    QString AnchorAt(int row, const QRect& rowRect, const QPoint& point) const;

  private:
    const HtmlListModel& model_;
};

}  // namespace vorpex::ui
