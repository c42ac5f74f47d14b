// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QHash>
#include <QString>
#include <deque>
#include <vector>

#include "ui/htmllist/HtmlListDocument.h"
#include "ui/htmllist/HtmlListGeometry.h"
#include "ui/htmllist/HtmlListPictures.h"
#include "ui/htmllist/HtmlListQuestionLimits.h"

namespace vorpex::ui {

// The items of the answers list: the markup as added, kept end to end in blocks of text, and
// each row's height, measured once when it is first needed against the list as it stood
// when the row was added. Only rows on screen are laid out, and only a screenful or so of
// them is kept laid out. The display role is the words without tags, for type-ahead (a
// close guess for a row not yet read); the accessible text is the exact plain text.
class HtmlListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit HtmlListModel(QObject* parent = nullptr, HtmlListQuestionLimits limits = {});
    ~HtmlListModel() override;

    void Clear();
    // The row is known to views only from the next Commit. Throws std::length_error when
    // the question would hold more than the limits above; the rows before it stay.
    void Append(const QString& markup, const HtmlListGeometry& geometry);
    // Tells the views of the rows appended since the last call, all at once.
    void Commit();
    // Every row to be measured against this geometry instead, none measured yet.
    void Remeasure(const HtmlListGeometry& geometry);

    int Size() const { return static_cast<int>(rows_.size()); }
    QString Markup(int row) const;
    QString PlainText(int row) const;
    // The plain text if known, or a close guess that lays nothing out.
    QString SearchText(int row) const;
    // Measures the row when it has not been yet.
    int RowHeight(int row) const;
    bool IsMeasured(int row) const;
    // The measured height, or a guess from the text's length that lays nothing out.
    int KnownOrEstimatedHeight(int row) const;
    // Null out of range. Valid until the next call.
    const HtmlListDocument* Text(int row) const;
    const HtmlListPictures& Pictures() const { return pictures_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    struct Row {
        int block = 0;
        int start = 0;  // in its block
        int length = 0;
        int height = -1;  // -1 until measured
    };
    // Rows from firstRow on were added against geometry.
    struct Run {
        int firstRow = 0;
        HtmlListGeometry geometry;
        int lineHeight = 0;
        int averageCharWidth = 1;
    };

    // Enough for the rows of a screenful and a little scrolling.
    static constexpr int kDrawnItems = 256;
    // Blocks of text and of rows grow without copying what they hold, so the list takes
    // hardly more than its answers' text at any moment.
    static constexpr qsizetype kBlockCharacters = 1 << 16;

    bool InRange(int row) const { return row >= 0 && row < Size(); }
    QStringView View(int row) const;
    const Run& RunOf(int row) const;
    void AddRun(int firstRow, const HtmlListGeometry& geometry);
    int Measure(int row) const;

    HtmlListQuestionLimits limits_;
    std::vector<QString> blocks_;
    qint64 characters_ = 0;
    mutable std::deque<Row> rows_;  // heights filled in as measured
    std::vector<Run> runs_;
    int committed_ = 0;
    mutable HtmlListPictures pictures_;
    mutable QHash<int, QString> spoken_;  // of markup rows, once asked
    mutable QCache<int, HtmlListDocument> drawn_{kDrawnItems};
};

}  // namespace vorpex::ui
