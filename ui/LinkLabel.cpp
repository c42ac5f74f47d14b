// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/FocusFrame.h"
#include "ui/LinkAccessible.h"

namespace vorpex::ui {

// Turns a plain label into a link by handling mouse and keyboard itself. A left press sets
// pressed_, and the release that follows emits clicked() only if it is also left and still inside
// the label; the space bar emits it at once.
LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    InstallLinkAccessibility();
    // Taken once from the constructor's text: a later setText leaves this name as it was.
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    // Without tracking, move events would come only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    setPalette(colours);
}

void LinkLabel::SetUnderline(bool underline) {
    QFont style = font();
    style.setUnderline(underline);
    setFont(style);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    emit mouseLeft();
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Reset before clicked() is emitted, so a slot that runs its own event loop finds no press
    // pending.
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    PaintFocusFrame(painter, *this);
}

}  // namespace vorpex::ui
