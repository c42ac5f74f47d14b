// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace vorpex::ui {

// One missed question as the review list shows it: its number and text, the answer picked
// and the right one, the answers drawn as the answers list draws them. None for picked:
// nothing was selected; for right: the question has no answers.
QString MissedItemMarkup(std::int32_t number, const QString& question,
                         const std::optional<QString>& picked, const std::optional<QString>& right);

}  // namespace vorpex::ui
