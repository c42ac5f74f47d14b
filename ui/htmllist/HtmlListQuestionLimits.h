// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace vorpex::ui {

// What one question may hold: beyond these the list refuses more answers rather than run
// the program out of memory. Far beyond any real test: a million answers of a hundred
// characters each take a tenth of them. Characters are those of the QStrings added.
struct HtmlListQuestionLimits {
    qint64 rows = 10'000'000;
    qint64 characters = qint64{192} << 20;
};

}  // namespace vorpex::ui
