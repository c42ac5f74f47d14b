// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <QString>

#include "ui/htmllist/HtmlListGeometry.h"

namespace vorpex::platform {
class LinkOpener;
}

namespace vorpex::ui {

class HtmlListDelegate;
class HtmlListModel;

// The answers list: each item drawn from a small HTML-like markup, plain text shown
// exactly as written, rows wrapping at spaces, single selection, links opened through the
// platform service. A row is sized against the list as it is when the row is added, but
// laid out only when first needed: a question may have a million answers.
class HtmlListBox : public QListView {
    Q_OBJECT
  public:
    explicit HtmlListBox(platform::LinkOpener& links, QWidget* parent = nullptr);
    ~HtmlListBox() override;

    void Clear();
    // Sizes the item against the list's present size and font. Items added before the
    // list is first shown are sized again at the size it shows at: a window lays out its
    // controls only when it first shows, so until then the list has Qt's default size.
    // Throws std::length_error past what one question may hold; the items before stay.
    void AddItem(const QString& markup);
    int Count() const;
    QString Item(int position) const;       // the markup as added
    QString PlainText(int position) const;  // what a screen reader says
    bool Selected(int position) const;
    int CurrentRow() const;             // -1 with no selection
    void SetCurrentRow(int position);   // selects it, as a click would
    int RowHeight(int position) const;  // pixels; measures the row if need be
    // The view's index of an item, valid once added.
    QModelIndex IndexOf(int position) const;

    // While held, the first item added waits to become the keyboard's item until the hold
    // ends: a reader then hears what was shown meanwhile (the question) before the answer
    // the focus lands on.
    class CurrentHold {
      public:
        explicit CurrentHold(HtmlListBox& list);
        ~CurrentHold();
        CurrentHold(const CurrentHold&) = delete;
        CurrentHold& operator=(const CurrentHold&) = delete;

      private:
        HtmlListBox& list_;
    };

    void doItemsLayout() override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

  private:
    QString LinkAt(const QPoint& point) const;
    HtmlListGeometry CurrentGeometry() const;
    // Tells the view of the items added since it last looked.
    void Sync() const;
    // Measures the rows about to be drawn and lays the view out again when they are not
    // the height it guessed for them.
    void MeasureDrawnRows();
    void StartOnFirstItem();
    void RepaintFrameOnWholePixels();

    platform::LinkOpener& links_;
    HtmlListModel* model_;
    HtmlListDelegate* delegate_;
    QString pressedLink_;
    bool shown_ = false;
    int holds_ = 0;
    mutable bool syncPosted_ = false;
};

}  // namespace vorpex::ui
