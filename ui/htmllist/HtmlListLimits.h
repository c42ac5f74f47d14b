// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTextDocument;

namespace vorpex::ui {

// A test's markup comes from anyone. These keep what it asks of the layout within what
// a row can show, so that no answer can keep the window busy for minutes.

// Tables nest at a cost that doubles with every level; past a handful, an item is laid
// out without its table tags (their text stays).
QString WithoutDeepTables(const QString& markup);

// Lengths, font sizes and spacings cut to what a row can show, before anything is laid
// out: the layout adds up lengths in fixed point and stalls when they overflow.
void LimitSizes(QTextDocument& document);

// The size a picture may take in a row.
inline constexpr qreal kMaxPictureSide = 2048;

}  // namespace vorpex::ui
