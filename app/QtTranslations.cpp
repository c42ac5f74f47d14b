// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vorpex::app {

// Loads the Russian catalogue first and installs the translator only if that worked, so a failed
// load leaves the application's translators as they were.
bool InstallQtTranslations(QTranslator& translator) {
    if (!translator.load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(&translator);
    return true;
}

}  // namespace vorpex::app
