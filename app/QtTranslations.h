// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTranslator;

namespace vorpex::app {

// Qt's own Russian texts (the standard buttons, the open dialog) from where Qt keeps its
// translations, installed into the application through translator, which must outlive
// it. False when they are not there: the buttons then speak English.
bool InstallQtTranslations(QTranslator& translator);

}  // namespace vorpex::app
