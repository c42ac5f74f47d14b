// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace vorpex::ui {

// The height of a plain item's text laid out at wrapWidth exactly as HtmlListDocument lays
// it out, found without building a document (which costs several times more); nullopt when
// only the document can tell: the text holds line breaks, control characters or objects, or
// a word wider than the line.
std::optional<qreal> PlainTextHeight(const QString& text, const QFont& font, qreal wrapWidth);

// What HtmlListDocument::PlainText says for a text PlainTextHeight measures.
QString SpokenPlainText(const QString& text);

}  // namespace vorpex::ui
