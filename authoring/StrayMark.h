// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/run/AnswerMark.h"

namespace vorpex::authoring {

// "4+ " is a mark gone astray: the blanks after it keep the line unmarked. "C++ " is how a
// wrong answer C++ is written, so a doubled plus is not one.
inline bool EndsInStrayMark(std::string_view line) {
    std::size_t kept = line.size();
    while (kept != 0 && (line[kept - 1] == ' ' || line[kept - 1] == '\t')) --kept;
    return kept != 0 && kept < line.size() && line[kept - 1] == kAnswerMark &&
           (kept == 1 || line[kept - 2] != kAnswerMark);
}

// The line that ends where `upToEnd` ends holds only spaces and tabs: it looks blank, yet
// is not.
inline bool OnlyBlanksBefore(std::string_view upToEnd) {
    std::size_t kept = upToEnd.size();
    while (kept != 0 && (upToEnd[kept - 1] == ' ' || upToEnd[kept - 1] == '\t')) --kept;
    return kept < upToEnd.size() &&
           (kept == 0 || upToEnd[kept - 1] == '\r' || upToEnd[kept - 1] == '\n');
}

// What a line that ends in a space or tab may be told for.
inline bool BlankEndWorthALook(std::string_view upToEnd) {
    return EndsInStrayMark(upToEnd) || OnlyBlanksBefore(upToEnd);
}

}  // namespace vorpex::authoring
