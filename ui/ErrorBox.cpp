#include "ui/ErrorBox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace vorpex::ui {

QString WithFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + u'.';
    return message;
}

void ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    WithFullStop(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // a path or a message is never markup
    box.exec();
}

}  // namespace vorpex::ui
