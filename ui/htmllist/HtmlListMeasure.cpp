// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/htmllist/HtmlListMeasure.h"

#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace vorpex::ui {

namespace {

// Characters the document does not keep as text on one block: they start blocks or frames,
// or stand for objects.
bool NeedsTheDocument(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == QChar::LineSeparator || u == QChar::ParagraphSeparator ||
            u == QChar::ObjectReplacementCharacter || u == 0xFDD0 || u == 0xFDD1) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<qreal> PlainTextHeight(const QString& text, const QFont& font, qreal wrapWidth) {
    if (NeedsTheDocument(text)) return std::nullopt;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    // As the document stacks the lines of a block: each moves the next one down by its
    // ascent, descent and leading rounded up (less than its height when the leading is
    // negative), and the text ends at the lowest line bottom.
    qreal top = 0;
    qreal bottom = 0;
    bool fits = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrapWidth);
        // A word wider than the line: the document lays it out again its own way.
        if (line.naturalTextWidth() > wrapWidth) {
            fits = false;
            break;
        }
        bottom = std::max(bottom, top + line.height());
        top += std::ceil(line.ascent() + line.descent() + line.leading());
    }
    layout.endLayout();
    if (!fits) return std::nullopt;
    return std::max(top, bottom);
}

QString SpokenPlainText(const QString& text) {
    QString spoken = text;
    spoken.replace(QChar::Nbsp, u' ');
    return spoken;
}

}  // namespace vorpex::ui
