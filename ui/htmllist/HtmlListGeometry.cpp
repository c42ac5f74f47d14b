// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListGeometry.h"

#include <algorithm>
#include <cmath>

#include "ui/htmllist/HtmlListDelegate.h"

namespace vorpex::ui {

namespace {

// Only used to guess whether a vertical scroll bar will be needed.
constexpr int kEstimatedItemHeight = 16;
constexpr int kRowPadding = 2 * HtmlListDelegate::TextOffset;
constexpr int kWrapMargin = 4;
constexpr int kMaxTextHeight = 251;

}  // namespace

int HtmlListGeometry::WrapWidth(int row) const {
    const qint64 count = qint64{row} + 1;
    const int margin = count * kEstimatedItemHeight > listHeight ? scrollBarExtent : kWrapMargin;
    return std::max(0, innerWidth - margin);
}

int HtmlListGeometry::RowHeight(qreal textHeight) const {
    const int height = static_cast<int>(std::ceil(textHeight));
    return std::clamp(std::min(height, kMaxTextHeight), 0, std::max(0, innerHeight)) + kRowPadding;
}

}  // namespace vorpex::ui
