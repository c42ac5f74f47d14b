// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace vorpex::ui {

// What a row's measure depends on: the list's font and size as they stood when the row
// was added. Rows are measured long after, when first needed, against these.
struct HtmlListGeometry {
    QFont font;
    int innerWidth = 0;   // inside the frame
    int innerHeight = 0;  // inside the frame
    int listHeight = 0;   // with the frame, as the scroll-bar guess takes it
    int scrollBarExtent = 0;

    // The width the text of the row at this position wraps at: narrowed by the scroll
    // bar's width once 16 px an item would overflow the list, by 4 px before.
    int WrapWidth(int row) const;
    // The row's height for its laid-out text: 4 px more than the text, which counts at
    // most 251 px and at most the inner height.
    int RowHeight(qreal textHeight) const;

    bool operator==(const HtmlListGeometry& other) const = default;
};

}  // namespace vorpex::ui
