// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ErrorText.h"

#include <QAbstractTextDocumentLayout>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <memory>

namespace vorpex::ui {

// Shows a message as read-only plain text whose height follows its width. The size hints take the
// text's own width, capped by widest_, and ask heightForWidth for the height at that width, capped
// by tallest_; past that cap the vertical scroll bar takes over. Widths come from the font's
// metrics, heights from laying out a copy of the document.
ErrorText::ErrorText(const QString& text, QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("ErrorText"));
    setReadOnly(true);
    setAcceptRichText(false);
    setPlainText(text);
    setAccessibleName(text);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Selectable as a message box's label is, and by the keyboard once scrolled to.
    setTextInteractionFlags(Qt::TextInteractionFlags(style()->styleHint(
                                QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)) |
                            Qt::TextSelectableByKeyboard);
    // A text edit paints with the Base and Text roles, so these take over the pair that a label
    // uses.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Window));
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
    viewport()->setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int ErrorText::NaturalWidth() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& line : toPlainText().split(u'\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    const int margins = 2 * static_cast<int>(std::ceil(document()->documentMargin()));
    // With no frame and a document margin of 4, a longest line of 200 pixels gives 200 + 8 + 0 + 1
    // = 209.
    return widest + margins + 2 * frameWidth() + 1;
}

QSize ErrorText::minimumSizeHint() const {
    const int width = std::min(NaturalWidth(), widest_);
    return {width, heightForWidth(width)};
}

int ErrorText::heightForWidth(int width) const {
    // Laid out apart: the shown document keeps the layout of the width it has.
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setDefaultFont(font());
    copy->setDefaultTextOption(document()->defaultTextOption());
    // Kept at 1 or more, because QTextDocument reads a width of -1 as no limit and would measure
    // the text unwrapped.
    copy->setTextWidth(std::max(1, width - 2 * frameWidth()));
    const int whole = static_cast<int>(std::ceil(copy->size().height())) + 2 * frameWidth();
    return std::min(whole, tallest_);
}

}  // namespace vorpex::ui
