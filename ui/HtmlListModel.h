#pragma once

#include <QAbstractListModel>
#include <QString>
#include <memory>
#include <vector>

#include "ui/HtmlListDocument.h"

namespace vorpex::ui {

// The items of the answers list: the markup as added, its laid-out text and the row
// height measured when it was added. The display role is the plain text, so screen
// readers and type-ahead see the words without tags.
class HtmlListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    static constexpr int MarkupRole = Qt::UserRole;

    explicit HtmlListModel(QObject* parent = nullptr);
    ~HtmlListModel() override;

    void Clear();
    void Append(const QString& markup, std::unique_ptr<HtmlListDocument> text, int rowHeight);

    QString Markup(int row) const;
    QString PlainText(int row) const;
    int RowHeight(int row) const;
    const HtmlListDocument* Text(int row) const;  // null out of range

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    struct Item {
        QString markup;
        QString plain;
        std::unique_ptr<HtmlListDocument> text;
        int rowHeight = 0;
    };

    bool InRange(int row) const { return row >= 0 && row < static_cast<int>(items_.size()); }

    std::vector<Item> items_;
};

}  // namespace vorpex::ui
