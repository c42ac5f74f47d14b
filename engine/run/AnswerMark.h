// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace vorpex {

inline constexpr char kAnswerMark = '+';

inline bool IsMarked(std::string_view line) {
    return !line.empty() && line.back() == kAnswerMark;
}

// The answer as the user sees it: the line without its mark.
inline std::string_view ShownText(std::string_view line) {
    return IsMarked(line) ? line.substr(0, line.size() - 1) : line;
}

}  // namespace vorpex
