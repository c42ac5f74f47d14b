#pragma once

#include <QListView>
#include <QString>

namespace vorpex::platform {
class LinkOpener;
}

namespace vorpex::ui {

class HtmlListDelegate;
class HtmlListModel;

// The answers list: each item drawn from a small HTML-like markup, plain text shown
// exactly as written, rows wrapping at spaces and sized when added, single selection,
// links opened through the platform service.
class HtmlListBox : public QListView {
    Q_OBJECT
  public:
    explicit HtmlListBox(platform::LinkOpener& links, QWidget* parent = nullptr);
    ~HtmlListBox() override;

    void Clear();
    // Lays the item out against the list's present size and font. Items added before the
    // list is first shown are laid out again then, since a list in a layout gets its size
    // only when its window shows.
    void AddItem(const QString& markup);
    int Count() const;
    QString Item(int position) const;       // the markup as added
    QString PlainText(int position) const;  // what a screen reader says
    bool Selected(int position) const;
    int CurrentRow() const;             // -1 with no selection
    void SetCurrentRow(int position);   // selects it, as a click would
    int RowHeight(int position) const;  // pixels, as measured when added

  signals:
    // The user picked an item: a left click on it, or a key that moved the selection.
    void itemClicked(int position);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

  private:
    QString LinkAt(const QPoint& point) const;

    platform::LinkOpener& links_;
    HtmlListModel* model_;
    HtmlListDelegate* delegate_;
    QString pressedLink_;
    bool shown_ = false;
};

}  // namespace vorpex::ui
