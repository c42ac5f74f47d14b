#include "ui/htmllist/HtmlListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "platform/LinkOpener.h"
#include "ui/htmllist/HtmlListDelegate.h"
#include "ui/htmllist/HtmlListDocument.h"
#include "ui/htmllist/HtmlListLinks.h"
#include "ui/htmllist/HtmlListMeasure.h"
#include "ui/htmllist/HtmlListModel.h"

namespace vorpex::ui {

namespace {

// Only used to guess whether a vertical scroll bar will be needed.
constexpr int kEstimatedItemHeight = 16;
constexpr int kRowPadding = 2 * HtmlListDelegate::TextOffset;
constexpr int kWrapMargin = 4;
constexpr int kMaxTextHeight = 251;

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

void HtmlListBox::AddItem(const QString& markup) {
    // Measured against the inside of the frame, whether or not the scroll bar shows now.
    const int innerWidth = width() - 2 * frameWidth();
    const int innerHeight = height() - 2 * frameWidth();
    const int count = Count() + 1;
    const int margin = count * kEstimatedItemHeight > height()
                           ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)
                           : kWrapMargin;
    const int wrapWidth = std::max(0, innerWidth - margin);
    const auto rowHeight = [innerHeight](qreal textHeight) {
        const int height = static_cast<int>(std::ceil(textHeight));
        return std::clamp(std::min(height, kMaxTextHeight), 0, std::max(0, innerHeight)) +
               kRowPadding;
    };
    const std::optional<qreal> plainHeight =
        IsPlainItem(markup) ? PlainTextHeight(markup, font(), wrapWidth) : std::nullopt;
    if (plainHeight) {
        model_->AppendPlain(markup, SpokenPlainText(markup), font(), wrapWidth,
                            rowHeight(*plainHeight));
    } else {
        auto text = std::make_unique<HtmlListDocument>(markup, font(), wrapWidth);
        const int height = rowHeight(text->size().height());
        model_->Append(markup, std::move(text), height);
    }
    // The keyboard starts on the first item, framed but not picked: Space picks it and
    // Down moves on to the second, as after arriving by Tab.
    if (!currentIndex().isValid()) {
        selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    }
}

int HtmlListBox::Count() const {
    return model_->rowCount();
}

QString HtmlListBox::Item(int position) const {
    return model_->Markup(position);
}

QString HtmlListBox::PlainText(int position) const {
    return model_->PlainText(position);
}

bool HtmlListBox::Selected(int position) const {
    const QModelIndex index = model_->index(position, 0);
    return index.isValid() && selectionModel()->isSelected(index);
}

int HtmlListBox::CurrentRow() const {
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void HtmlListBox::SetCurrentRow(int position) {
    const QModelIndex index = model_->index(position, 0);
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
    emit itemClicked(index.row());
}

void HtmlListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QString link = std::exchange(pressedLink_, QString());
    if (!link.isEmpty() && link == LinkAt(event->position().toPoint()) && IsOpenableLink(link)) {
        links_.Open(link);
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
    const int before = CurrentRow();
    QListView::keyPressEvent(event);
    const int after = CurrentRow();
    if (after >= 0 && after != before) emit itemClicked(after);
}

void HtmlListBox::showEvent(QShowEvent* event) {
    QListView::showEvent(event);
    if (std::exchange(shown_, true) || Count() == 0) return;
    const int selected = CurrentRow();
    QStringList items;
    for (int row = 0; row < Count(); ++row) items.push_back(Item(row));
    model_->Clear();
    for (const QString& item : items) AddItem(item);
    if (selected >= 0) SetCurrentRow(selected);
}

QItemSelectionModel::SelectionFlags HtmlListBox::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const {
    const auto flags = QListView::selectionCommand(index, event);
    // Ctrl+click or Ctrl+Space would drop the picked answer; a single-choice list keeps it.
    if (flags & QItemSelectionModel::Deselect) return QItemSelectionModel::NoUpdate;
    return flags;
}

}  // namespace vorpex::ui
