// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListModel.h"

#include <QFontMetrics>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "ui/htmllist/HtmlListMeasure.h"

namespace vorpex::ui {

// Rows arrive in two steps: Append stores the markup, a Row that locates it in a text block and,
// when the geometry changes, a new Run; Commit then shows the new rows to the views. Reading is
// lazy: a height or a document is worked out on request from the markup and the Run that RunOf
// finds, then kept in rows_ or drawn_, which is why const readers fill mutable members. Clear and
// Remeasure drop those results, so a pointer from Text must not outlive them.
HtmlListModel::HtmlListModel(QObject* parent, HtmlListQuestionLimits limits)
    : QAbstractListModel(parent), limits_(limits) {}

HtmlListModel::~HtmlListModel() = default;

void HtmlListModel::Clear() {
    beginResetModel();
    // The laid-out documents were given a pointer to pictures_, so they go before the pictures do.
    drawn_.clear();
    spoken_.clear();
    pictures_.Clear();
    rows_ = {};
    runs_.clear();
    blocks_ = {};
    characters_ = 0;
    committed_ = 0;
    endResetModel();
}

void HtmlListModel::AddRun(int firstRow, const HtmlListGeometry& geometry) {
    Run run{firstRow, geometry, 0, 1};
    // This width keeps the sample on one line, and its height is found the way a plain row's is,
    // so estimates count in the same line height.
    const std::optional<qreal> line =
        PlainTextHeight(QStringLiteral("x"), geometry.font, std::numeric_limits<int>::max());
    run.lineHeight =
        static_cast<int>(std::ceil(line.value_or(QFontMetrics(geometry.font).height())));
    run.averageCharWidth = std::max(1, QFontMetrics(geometry.font).averageCharWidth());
    runs_.push_back(std::move(run));
}

void HtmlListModel::Append(const QString& markup, const HtmlListGeometry& geometry) {
    // Both bounds are tested before anything changes, so a throw leaves the model as it was.
    // Exactly limits_.characters in total still fits.
    if (static_cast<qint64>(rows_.size()) >= limits_.rows ||
        characters_ + markup.size() > limits_.characters) {
        throw std::length_error("Too many answers in one question to show");
    }
    const int row = Size();
    if (runs_.empty() || !(runs_.back().geometry == geometry)) AddRun(row, geometry);
    // A block is not filled past its capacity, so append() below does not move its text. With
    // 65000 characters in a capacity of 65536, a markup of 600 starts a new block; one of 100000
    // gets a block reserved at its own length.
    if (blocks_.empty() || blocks_.back().size() + markup.size() > blocks_.back().capacity()) {
        blocks_.emplace_back().reserve(std::max(kBlockCharacters, markup.size()));
    }
    QString& block = blocks_.back();
    rows_.push_back(Row{static_cast<int>(blocks_.size() - 1), static_cast<int>(block.size()),
                        static_cast<int>(markup.size()), -1});
    block.append(markup);
    characters_ += markup.size();
}

void HtmlListModel::Commit() {
    // With 10 rows announced and 15 held, the inserted range is 10 to 14, both included. With
    // nothing new it would run backwards, hence the early return.
    if (committed_ == Size()) return;
    beginInsertRows(QModelIndex(), committed_, Size() - 1);
    committed_ = Size();
    endInsertRows();
}

void HtmlListModel::Remeasure(const HtmlListGeometry& geometry) {
    drawn_.clear();
    // One run from row 0 replaces them all. spoken_ stays, since the plain text is made without
    // font or width. An empty list gets no run here; the next Append adds it.
    runs_.clear();
    if (rows_.empty()) return;
    AddRun(0, geometry);
    for (Row& row : rows_) row.height = -1;
}

QStringView HtmlListModel::View(int row) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    return QStringView(blocks_[static_cast<std::size_t>(r.block)]).mid(r.start, r.length);
}

const HtmlListModel::Run& HtmlListModel::RunOf(int row) const {
    // Finds the first run that starts after the row and steps back one: with runs from rows 0 and
    // 40, row 39 gets the first and row 40 the second. The first run starts at row 0, so a row in
    // range has one to step back to.
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), row,
                                        [](int r, const Run& run) { return r < run.firstRow; });
    return *(after - 1);
}

QString HtmlListModel::Markup(int row) const {
    return InRange(row) ? View(row).toString() : QString();
}

QString HtmlListModel::PlainText(int row) const {
    if (!InRange(row)) return {};
    const QString markup = Markup(row);
    if (IsPlainItem(markup)) return SpokenPlainText(markup);
    auto spoken = spoken_.find(row);
    if (spoken == spoken_.end()) {
        const HtmlListDocument* drawn = drawn_.object(row);
        spoken = spoken_.insert(row, drawn != nullptr
                                         ? drawn->PlainText()
                                         : HtmlListDocument::PlainTextOf(markup, &pictures_));
    }
    return *spoken;
}

QString HtmlListModel::SearchText(int row) const {
    const QString markup = Markup(row);
    if (IsPlainItem(markup)) return SpokenPlainText(markup);
    const auto spoken = spoken_.constFind(row);
    return spoken != spoken_.constEnd() ? *spoken : RoughPlainText(markup);
}

int HtmlListModel::Measure(int row) const {
    const Run& run = RunOf(row);
    const QString markup = Markup(row);
    const int wrapWidth = run.geometry.WrapWidth(row);
    if (IsPlainItem(markup)) {
        if (const std::optional<qreal> height =
                PlainTextHeight(markup, run.geometry.font, wrapWidth)) {
            return run.geometry.RowHeight(*height);
        }
    }
    if (const HtmlListDocument* drawn = drawn_.object(row)) {
        return run.geometry.RowHeight(drawn->size().height());
    }
    // Laid out now, most likely to be drawn next.
    auto* text = new HtmlListDocument(markup, run.geometry.font, wrapWidth, &pictures_);
    // Read before insert(), which takes ownership of the document.
    const int height = run.geometry.RowHeight(text->size().height());
    drawn_.insert(row, text);
    return height;
}

int HtmlListModel::RowHeight(int row) const {
    if (!InRange(row)) return 0;
    Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.height < 0) r.height = Measure(row);
    return r.height;
}

bool HtmlListModel::IsMeasured(int row) const {
    return InRange(row) && rows_[static_cast<std::size_t>(row)].height >= 0;
}

int HtmlListModel::KnownOrEstimatedHeight(int row) const {
    if (!InRange(row)) return 0;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.height >= 0) return r.height;
    const Run& run = RunOf(row);
    const qint64 wrapWidth = std::max(1, run.geometry.WrapWidth(row));
    // Rounded up: 250 characters of average width 7 make 1750, and in a width of 400 (1750 + 399)
    // / 400 gives 5 lines. The product is taken in 64 bits so that a long text does not overflow
    // it, and the height is capped below before it is converted.
    const qint64 lines =
        std::max<qint64>(1, (qint64{r.length} * run.averageCharWidth + wrapWidth - 1) / wrapWidth);
    return run.geometry.RowHeight(
        static_cast<qreal>(std::min<qint64>(lines * run.lineHeight, 1 << 20)));
}

const HtmlListDocument* HtmlListModel::Text(int row) const {
    if (!InRange(row)) return nullptr;
    // The cache owns the document, and a later insertion, here or in Measure, may evict and delete
    // it.
    if (HtmlListDocument* drawn = drawn_.object(row)) return drawn;
    const Run& run = RunOf(row);
    auto* text = new HtmlListDocument(Markup(row), run.geometry.font, run.geometry.WrapWidth(row),
                                      &pictures_);
    // insert() deletes what it is given when that costs more than the whole cache.
    return drawn_.insert(row, text) ? text : nullptr;
}

int HtmlListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : committed_;
}

QVariant HtmlListModel::data(const QModelIndex& index, int role) const {
    // Rows still waiting for Commit are in rows_ but give views nothing.
    if (!index.isValid() || index.row() >= committed_) return {};
    switch (role) {
        case Qt::DisplayRole:
            // Type-ahead reads every row it passes: a markup row not yet read exactly is
            // read roughly, as laying it out would stall a long list for seconds.
            return SearchText(index.row());
        case Qt::AccessibleTextRole:
            return PlainText(index.row());
        case Qt::SizeHintRole:
            // The view stretches each row across its width.
            return QSize(1, KnownOrEstimatedHeight(index.row()));
        default:
            return {};
    }
}

Qt::ItemFlags HtmlListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace vorpex::ui
