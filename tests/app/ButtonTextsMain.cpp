// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the texts of the standard Yes and No buttons as the program shows them, with Qt's
// translations loaded as the program loads them, one a line in UTF-8. Run by the package
// lane inside a clean root where only the package and what it depends on are installed.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <cstdio>

#include "app/QtTranslations.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTranslator translator;
    vorpex::app::InstallQtTranslations(translator);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Новый тест!"), QString(),
                    QMessageBox::Yes | QMessageBox::No);
    for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
        std::printf("%s\n", box.button(button)->text().toUtf8().constData());
    }
    return 0;
}
