// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListBox.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "platform/desktop/LinkOpener.h"
#include "ui/htmllist/HtmlListDelegate.h"
#include "ui/htmllist/HtmlListDocument.h"
#include "ui/htmllist/HtmlListLinks.h"
#include "ui/htmllist/HtmlListMeasure.h"
#include "ui/htmllist/HtmlListModel.h"

namespace vorpex::ui {

namespace {

// Up to this many rows are all measured when the list is laid out, so that the scroll bar
// of an ordinary question is exact from the start; beyond, it settles as rows are drawn.
constexpr int kMeasuredUpFront = 512;

const QEvent::Type kSyncEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

HtmlListBox::HtmlListBox(platform::LinkOpener& links, QWidget* parent)
    : QListView(parent),
      links_(links),
      model_(new HtmlListModel(this)),
      delegate_(new HtmlListDelegate(*model_, this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(false);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
}

HtmlListBox::~HtmlListBox() = default;

void HtmlListBox::Clear() {
    model_->Clear();
}

HtmlListGeometry HtmlListBox::CurrentGeometry() const {
    // Measured against the inside of the frame, whether or not the scroll bar shows now.
    return HtmlListGeometry{font(), width() - 2 * frameWidth(), height() - 2 * frameWidth(),
                            height(),
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)};
}

void HtmlListBox::AddItem(const QString& markup) {
    model_->Append(markup, CurrentGeometry());
    if (!currentIndex().isValid() && holds_ == 0) {
        StartOnFirstItem();
    } else if (!std::exchange(syncPosted_, true)) {
        // The view hears of the rest at once, not one by one.
        QCoreApplication::postEvent(const_cast<HtmlListBox*>(this), new QEvent(kSyncEvent));
    }
}

// The keyboard starts on the first item, framed but not picked: Space picks it and Down
// moves on to the second, as after arriving by Tab.
void HtmlListBox::StartOnFirstItem() {
    model_->Commit();
    selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
}

HtmlListBox::CurrentHold::CurrentHold(HtmlListBox& list) : list_(list) {
    ++list_.holds_;
}

HtmlListBox::CurrentHold::~CurrentHold() {
    if (--list_.holds_ == 0 && list_.Count() > 0 && !list_.currentIndex().isValid()) {
        list_.StartOnFirstItem();
    }
}

void HtmlListBox::Sync() const {
    model_->Commit();
}

QModelIndex HtmlListBox::IndexOf(int position) const {
    Sync();
    return model_->index(position, 0);
}

int HtmlListBox::Count() const {
    return model_->Size();
}

QString HtmlListBox::Item(int position) const {
    return model_->Markup(position);
}

QString HtmlListBox::PlainText(int position) const {
    return model_->PlainText(position);
}

bool HtmlListBox::Selected(int position) const {
    const QModelIndex index = IndexOf(position);
    return index.isValid() && selectionModel()->isSelected(index);
}

int HtmlListBox::CurrentRow() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void HtmlListBox::SetCurrentRow(int position) {
    const QModelIndex index = IndexOf(position);
    if (!index.isValid()) {
        selectionModel()->clearSelection();
        selectionModel()->clearCurrentIndex();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

int HtmlListBox::RowHeight(int position) const {
    return model_->RowHeight(position);
}

QString HtmlListBox::LinkAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    if (!index.isValid()) return {};
    return delegate_->AnchorAt(index.row(), visualRect(index), point);
}

void HtmlListBox::mousePressEvent(QMouseEvent* event) {
    pressedLink_.clear();
    const QModelIndex index = indexAt(event->position().toPoint());
    // A click beside the items, or with another button, keeps the answer picked.
    if (!index.isValid() || event->button() != Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
    pressedLink_ = LinkAt(event->position().toPoint());
}

void HtmlListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QString link = std::exchange(pressedLink_, QString());
    if (!link.isEmpty() && link == LinkAt(event->position().toPoint()) && IsOpenableLink(link)) {
        links_.Open(WithoutMailAttachments(link));
    }
}

void HtmlListBox::mouseMoveEvent(QMouseEvent* event) {
    QListView::mouseMoveEvent(event);
    if (LinkAt(event->position().toPoint()).isEmpty()) {
        viewport()->unsetCursor();
    } else {
        viewport()->setCursor(Qt::PointingHandCursor);
    }
}

void HtmlListBox::keyPressEvent(QKeyEvent* event) {
    Sync();
    // The view moves only a cursor that is elsewhere: on the first item, framed but not
    // picked, Home would pick nothing.
    const bool home = event->key() == Qt::Key_Home;
    if ((home || event->key() == Qt::Key_End) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && Count() > 0) {
        SetCurrentRow(home ? 0 : Count() - 1);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void HtmlListBox::showEvent(QShowEvent* event) {
    QListView::showEvent(event);
    if (std::exchange(shown_, true) || Count() == 0) return;
    // Nothing was laid out while hidden: the rows are sized at the size the list shows at.
    model_->Remeasure(CurrentGeometry());
    scheduleDelayedItemsLayout();
}

bool HtmlListBox::event(QEvent* event) {
    if (event->type() == QEvent::Paint) {
        const bool done = QListView::event(event);
        RepaintFrameOnWholePixels();
        return done;
    }
    if (event->type() == kSyncEvent) {
        syncPosted_ = false;
        Sync();
        return true;
    }
    return QListView::event(event);
}

bool HtmlListBox::viewportEvent(QEvent* event) {
    Sync();
    if (event->type() == QEvent::Paint) MeasureDrawnRows();
    return QListView::viewportEvent(event);
}

void HtmlListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // QListView tells a reader the keyboard's item moved even in a list without the focus,
    // such as the closed wrong-answer dialog's; the reader would say it out of place.
    if (hasFocus()) {
        QListView::currentChanged(current, previous);
    } else {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): skips only QListView's report
        QAbstractItemView::currentChanged(current, previous);
    }
}

// At a fractional scale factor the style's one-pixel frame lines fall between pixels, and
// the bottom and right ones vanish. Drawn again here, each line of the frame as the style
// draws it at scale 1, on whole pixels.
void HtmlListBox::RepaintFrameOnWholePixels() {
    const qreal scale = devicePixelRatioF();
    const int lines = frameWidth();
    if (scale == std::floor(scale) || lines <= 0) return;
    const int side = 4 * lines + 2;
    QImage sample(side, side, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    {
        QPainter painter(&sample);
        QStyleOptionFrame option;
        initStyleOption(&option);
        option.rect = sample.rect();
        style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
    }
    const int deviceWidth = static_cast<int>(std::round(width() * scale));
    const int deviceHeight = static_cast<int>(std::round(height() * scale));
    QPainter painter(this);
    painter.scale(1 / scale, 1 / scale);
    const int middle = side / 2;
    for (int line = 0; line < lines; ++line) {
        const int from = static_cast<int>(std::round(line * scale));
        const int to = static_cast<int>(std::round((line + 1) * scale));
        const int thick = to - from;
        painter.fillRect(QRect(from, from, deviceWidth - 2 * from, thick),
                         sample.pixelColor(middle, line));
        painter.fillRect(QRect(from, deviceHeight - to, deviceWidth - 2 * from, thick),
                         sample.pixelColor(middle, side - 1 - line));
        painter.fillRect(QRect(from, from, thick, deviceHeight - 2 * from),
                         sample.pixelColor(line, middle));
        painter.fillRect(QRect(deviceWidth - to, from, thick, deviceHeight - 2 * from),
                         sample.pixelColor(side - 1 - line, middle));
    }
}

void HtmlListBox::doItemsLayout() {
    Sync();
    if (shown_ && model_->Size() <= kMeasuredUpFront) {
        for (int row = 0; row < model_->Size(); ++row) model_->RowHeight(row);
    }
    QListView::doItemsLayout();
}

void HtmlListBox::MeasureDrawnRows() {
    executeDelayedItemsLayout();
    const int rows = model_->rowCount();
    const int bottom = viewport()->height();
    // Each pass measures at least one row more, so this ends; a handful is the most seen.
    for (int pass = 0; pass < rows; ++pass) {
        const QModelIndex top = indexAt(QPoint(0, 0));
        const int first = top.isValid() ? top.row() : 0;
        bool changed = false;
        for (int row = first; row < rows; ++row) {
            const QModelIndex index = model_->index(row, 0);
            if (visualRect(index).top() >= bottom) break;
            if (model_->IsMeasured(row)) continue;
            const int guessed = model_->KnownOrEstimatedHeight(row);
            changed |= model_->RowHeight(row) != guessed;
        }
        if (!changed) return;
        const QModelIndex current = currentIndex();
        const bool currentShown =
            current.isValid() && viewport()->rect().contains(visualRect(current));
        const int firstTop = visualRect(model_->index(first, 0)).top();
        QListView::doItemsLayout();
        // What the user was looking at stays where it was.
        const int shift = visualRect(model_->index(first, 0)).top() - firstTop;
        if (shift != 0 && verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
            verticalScrollBar()->setValue(verticalScrollBar()->value() + shift);
        }
        if (currentShown) scrollTo(current);
        viewport()->update();
    }
}

QItemSelectionModel::SelectionFlags HtmlListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
    const auto flags = QListView::selectionCommand(index, event);
    // Ctrl+click or Ctrl+Space would drop the picked answer; a single-choice list keeps it.
    if (flags & QItemSelectionModel::Deselect) return QItemSelectionModel::NoUpdate;
    return flags;
}

}  // namespace vorpex::ui
