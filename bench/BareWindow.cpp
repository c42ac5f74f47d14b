// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up pair: a bare Qt window, one label of the main window's
// size, painted once.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Откройте файл теста!"));
    label.setObjectName(QStringLiteral("Qsten"));
    label.resize(552, 475);
    label.show();
    return application.exec();
}
