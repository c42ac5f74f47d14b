#pragma once

#include <QString>
#include <QWidget>

namespace vorpex::platform {
class LinkOpener;
}

namespace vorpex::ui {

// The answers list: each item drawn from a small HTML-like markup, plain text shown
// exactly as written, rows wrapping at spaces and sized when added, single selection,
// links opened through the platform service.
class HtmlListBox : public QWidget {
    Q_OBJECT
public:
    explicit HtmlListBox(platform::LinkOpener& links, QWidget* parent = nullptr);
    ~HtmlListBox() override;

    void Clear();
    void AddItem(const QString& markup);
    int Count() const;
    QString Item(int position) const;        // the markup as added
    QString PlainText(int position) const;   // what a screen reader says
    bool Selected(int position) const;
    int CurrentRow() const;                  // -1 with no selection
    void SetCurrentRow(int position);        // selects it, as a click would
    int RowHeight(int position) const;       // pixels, as measured when added

signals:
    void itemClicked(int position);

private:
    class Impl;
    Impl* impl_;
};

}  // namespace vorpex::ui
