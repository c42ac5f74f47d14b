// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace vorpex::testing {

// The one application object of the test program, made on first use: on the offscreen
// platform unless QT_QPA_PLATFORM names another. Lives until the program ends.
QApplication& App();

}  // namespace vorpex::testing
