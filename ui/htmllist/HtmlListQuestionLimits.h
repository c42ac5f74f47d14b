// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include "engine/run/QuestionLimits.h"

namespace vorpex::ui {

// What one question may hold, the run's measure of it (the checker's too): beyond these
// the list refuses more answers. Characters are those of the QStrings added.
struct HtmlListQuestionLimits {
    qint64 rows = kAnswersListLimits.answers;
    qint64 characters = kAnswersListLimits.characters;
};

}  // namespace vorpex::ui
