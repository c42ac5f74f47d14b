// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>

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

QString BreakableAnywhere(const QString& message) {
    // The box wraps at spaces and after "/" only; a longer run is cut at its right edge.
    constexpr qsizetype kLongestRun = 40;
    QString shown;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= message.size(); ++i) {
        if (i < message.size() && !message[i].isSpace()) continue;
        const QStringView run = QStringView(message).mid(runStart, i - runStart);
        if (run.size() <= kLongestRun) {
            shown += run;
        } else {
            for (const QChar c : run) {
                shown += c;
                shown += QChar(0x200B);  // zero-width space: a break, never seen
            }
        }
        if (i < message.size()) shown += message[i];
        runStart = i + 1;
    }
    return shown;
}

void ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                    BreakableAnywhere(WithFullStop(message)), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a path or a message is never markup
    box.exec();
}

}  // namespace vorpex::ui
