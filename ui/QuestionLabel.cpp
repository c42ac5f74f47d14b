#include "ui/QuestionLabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace vorpex::ui {

QuestionLabel::QuestionLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The header never grows with the question.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void QuestionLabel::SetText(const QString& text) {
    setText(text);
    setAccessibleName(WithoutMnemonics(text));
}

QString QuestionLabel::WithoutMnemonics(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (++i == text.size()) break;
        }
        shown += text[i];
    }
    return shown;
}

void QuestionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn over the whole rectangle and clipped by it: the layout is centred on the
    // rectangle, so an overflow is cut equally at the top and the bottom.
    style()->drawItemText(
        &painter, contentsRect(),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
        isEnabled(), text(), foregroundRole());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace vorpex::ui
