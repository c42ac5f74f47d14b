// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ErrorBox.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "ui/ErrorText.h"

namespace vorpex::ui {

namespace {

QString& Title() {
    static QString title;
    return title;
}

}  // namespace

void SetApplicationTitle(const QString& title) {
    Title() = title;
}

QString ApplicationTitle() {
    return Title().isEmpty() ? QGuiApplication::applicationDisplayName() : Title();
}

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + u'.';
    return message;
}

ErrorBox::ErrorBox(const QString& message, QWidget* parent)
    : QMessageBox(QMessageBox::Critical, ApplicationTitle(), WithFullStop(message), QMessageBox::Ok,
                  parent) {
    setTextFormat(Qt::PlainText);  // a path or a message is never markup
    // The box's own label wraps at spaces only and grows without bound: the text takes its
    // place, and the label keeps the text for the box's own copy (Ctrl+C).
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* text = new ErrorText(this->text(), this);
    const QRect area = screen() != nullptr ? screen()->availableGeometry() : QRect();
    if (area.isValid()) text->SetWidest(std::min(500, area.width() / 2));
    if (label != nullptr && layout() != nullptr) {
        delete layout()->replaceWidget(label, text);
        label->hide();
    }
}

void ErrorBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);  // sizes the box for the whole text
    FitScreen();
    // The frame is known once the window manager has put it on; fit again then.
    QTimer::singleShot(0, this, &ErrorBox::FitScreen);
}

void ErrorBox::FitScreen() {
    if (screen() == nullptr) return;
    const QRect area = screen()->availableGeometry();
    // Until the frame is known, room for a title bar and a border.
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize guess(2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border);
    const QSize frame = frameGeometry().size() - size();
    const QSize extra(std::max(frame.width(), guess.width()),
                      std::max(frame.height(), guess.height()));
    // A work area without room for even the frame (a window manager still starting up)
    // would squeeze the box to nothing for good: a later fit only ever makes it smaller.
    if (area.width() <= extra.width() || area.height() <= extra.height()) return;
    const QSize fitted(std::min(width(), area.width() - extra.width()),
                       std::min(height(), area.height() - extra.height()));
    if (fitted.height() < height()) {
        // The box sizes itself again now and then (a style or font change): the text keeps
        // to what is left of the screen.
        if (auto* text = findChild<ErrorText*>()) {
            text->SetTallest(std::max(0, text->height() - (height() - fitted.height())));
        }
    }
    if (fitted != size()) setFixedSize(fitted);
    QRect outer = frameGeometry();
    outer.setSize(size() + extra);
    outer.moveLeft(std::clamp(outer.left(), area.left(), area.right() + 1 - outer.width()));
    outer.moveTop(std::clamp(outer.top(), area.top(), area.bottom() + 1 - outer.height()));
    if (outer.topLeft() != frameGeometry().topLeft()) move(outer.topLeft());
}

void ShowErrorBox(const QString& message) {
    ErrorBox box(message);
    box.exec();
}

}  // namespace vorpex::ui
