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

void ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), WithFullStop(message),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a path or a message is never markup
    box.exec();
}

}  // namespace vorpex::ui
