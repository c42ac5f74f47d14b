#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QFont>
#include <QString>
#include <memory>
#include <vector>

#include "ui/htmllist/HtmlListDocument.h"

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
    // An item that keeps its own laid-out text.
    void Append(const QString& markup, std::unique_ptr<HtmlListDocument> text, int rowHeight);
    // A plain item measured without a document: a list may hold millions of them, so it is
    // laid out again, with the font and width it was measured at, only when it is drawn.
    void AppendPlain(const QString& markup, QString plain, const QFont& font, int wrapWidth,
                     int rowHeight);

    QString Markup(int row) const;
    QString PlainText(int row) const;
    int RowHeight(int row) const;
    // Null out of range. A plain item's text is valid until the next call.
    const HtmlListDocument* Text(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    struct Item {
        QString markup;
        QString plain;
        std::unique_ptr<HtmlListDocument> text;  // null for a plain item
        QFont font;
        int wrapWidth = 0;
        int rowHeight = 0;
    };

    // Enough for the rows of a screenful and a little scrolling.
    static constexpr int kDrawnPlainItems = 256;

    bool InRange(int row) const { return row >= 0 && row < static_cast<int>(items_.size()); }

    std::vector<Item> items_;
    mutable QCache<int, HtmlListDocument> drawn_{kDrawnPlainItems};
};

}  // namespace vorpex::ui
