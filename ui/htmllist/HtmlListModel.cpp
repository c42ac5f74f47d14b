#include "ui/htmllist/HtmlListModel.h"

#include <QSize>
#include <utility>

namespace vorpex::ui {

HtmlListModel::HtmlListModel(QObject* parent) : QAbstractListModel(parent) {}

HtmlListModel::~HtmlListModel() = default;

void HtmlListModel::Clear() {
    beginResetModel();
    items_.clear();
    drawn_.clear();
    endResetModel();
}

void HtmlListModel::Append(const QString& markup, std::unique_ptr<HtmlListDocument> text,
                           int rowHeight) {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    QString plain = text->PlainText();
    items_.push_back(Item{markup, std::move(plain), std::move(text), QFont(), 0, rowHeight});
    endInsertRows();
}

void HtmlListModel::AppendPlain(const QString& markup, QString plain, const QFont& font,
                                int wrapWidth, int rowHeight) {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    items_.push_back(Item{markup, std::move(plain), nullptr, font, wrapWidth, rowHeight});
    endInsertRows();
}

QString HtmlListModel::Markup(int row) const {
    return InRange(row) ? items_[row].markup : QString();
}

QString HtmlListModel::PlainText(int row) const {
    return InRange(row) ? items_[row].plain : QString();
}

int HtmlListModel::RowHeight(int row) const {
    return InRange(row) ? items_[row].rowHeight : 0;
}

const HtmlListDocument* HtmlListModel::Text(int row) const {
    if (!InRange(row)) return nullptr;
    const Item& item = items_[row];
    if (item.text) return item.text.get();
    if (HtmlListDocument* drawn = drawn_.object(row)) return drawn;
    auto* text = new HtmlListDocument(item.markup, item.font, item.wrapWidth);
    drawn_.insert(row, text);
    return text;
}

int HtmlListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant HtmlListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !InRange(index.row())) return {};
    const Item& item = items_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return item.plain;
        case MarkupRole:
            return item.markup;
        case Qt::SizeHintRole:
            // The view stretches each row across its width.
            return QSize(1, item.rowHeight);
        default:
            return {};
    }
}

Qt::ItemFlags HtmlListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace vorpex::ui
