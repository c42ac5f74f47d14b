// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListDelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ui/htmllist/HtmlListModel.h"

namespace vorpex::ui {

// Turns a model row into pixels, a height and a link target, working from the laid-out document
// the model returns for that row. Painting and link lookup use the same TextOffset from the row's
// corner, so a point finds the link drawn under it. Heights may still be estimates; the list box
// measures the visible rows before it lets a paint event through.
HtmlListDelegate::HtmlListDelegate(const HtmlListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model) {}

void HtmlListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const HtmlListDocument* text = model_.Text(index.row());
    if (text == nullptr) return;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QRect row = option.rect;

    painter->save();
    // The text can be taller than its row, whose height is capped, and would otherwise run over
    // the rows below.
    painter->setClipRect(row);
    if (selected) painter->fillRect(row, option.palette.color(group, QPalette::Highlight));

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    // Text with no colour of its own is drawn in the palette's Text role, so the selection colour
    // goes in there; colours set by the markup stay.
    context.palette.setColor(
        QPalette::Text,
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // In the document's coordinates, which start at the translated origin: a row of 300 by 40
    // gives a clip of 298 by 38.
    context.clip = QRectF(0, 0, row.width() - TextOffset, row.height() - TextOffset);
    painter->translate(row.topLeft() + QPoint(TextOffset, TextOffset));
    text->documentLayout()->draw(painter, context);
    painter->restore();

    if (option.state & QStyle::State_HasFocus) {
        painter->save();
        painter->setPen(QColor(Qt::gray));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so the frame
        // would lose its right and bottom edges to the next row.
        painter->drawRect(row.adjusted(0, 0, -1, -1));
        painter->restore();
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = row.adjusted(1, 1, -1, -1);
        // Some styles hide the focus frame until the keyboard has been used; this flag makes them
        // draw it.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}

QSize HtmlListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // The width is nominal, since the list stretches its rows across the viewport; only the height
    // counts.
    return QSize(1, model_.KnownOrEstimatedHeight(index.row()));
}

// Undoes the shift made in paint: with the row at (0, 40), the point (12, 50) becomes (10, 8) in
// the document.
QString HtmlListDelegate::AnchorAt(int row, const QRect& rowRect, const QPoint& point) const {
    const HtmlListDocument* text = model_.Text(row);
    if (text == nullptr || !rowRect.contains(point)) return {};
    // Text beyond the row is cut off, so a link there cannot be hit.
    const QPoint inText = point - rowRect.topLeft() - QPoint(TextOffset, TextOffset);
    return text->documentLayout()->anchorAt(inText);
}

}  // namespace vorpex::ui
