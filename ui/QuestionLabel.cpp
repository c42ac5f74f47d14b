// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QuestionLabel.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QStyle>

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
    // A reader hears of every new question, also one worded as the last.
    const QString name = WithoutMnemonics(text);
    if (accessibleName() != name) {
        setAccessibleName(name);
    } else {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

bool QuestionLabel::event(QEvent* event) {
    // QLabel's own handling of a polish is only to build a rich-text document, which this
    // label never needs: it draws itself and has nothing to select.
    if (event->type() == QEvent::Polish) {
        return QFrame::event(event);  // NOLINT(bugprone-parent-virtual-call): skips QLabel's
    }
    return QLabel::event(event);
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
    constexpr int kFlags = Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Qt draws text taller than its rectangle from the top even when asked to centre it;
    // centred by hand, the excess is cut equally above and below.
    QRect area = contentsRect();
    const int needed =
        fontMetrics().boundingRect(QRect(0, 0, area.width(), 0), kFlags, text()).height();
    if (needed > area.height()) {
        area.setTop(area.top() - (needed - area.height()) / 2);
        area.setHeight(needed);
    }
    style()->drawItemText(&painter, area, kFlags | Qt::AlignVCenter, palette(), isEnabled(), text(),
                          foregroundRole());
}

}  // namespace vorpex::ui
