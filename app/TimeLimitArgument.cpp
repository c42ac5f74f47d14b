// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TimeLimitArgument.h"

#include <algorithm>

namespace vorpex::app {

// Turns the text after "/time=" into minutes, or words the complaint about it. At most nine digits
// are accepted, so the sum stays below 2^31 before the range check; "007" gives 7, while "0",
// "1000" and "+5" give none.
std::optional<std::int32_t> ParseTimeLimitMinutes(std::string_view value) {
    if (value.empty() || value.size() > 9) return std::nullopt;
    if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int32_t minutes = 0;
    for (const char digit : value) minutes = minutes * 10 + (digit - '0');
    if (minutes < 1 || minutes > kMaxTimeLimitMinutes) return std::nullopt;
    return minutes;
}

std::string BadTimeLimitMessage(std::string_view value) {
    return "Неверное ограничение времени «/time=" + std::string(value) +
           "»: нужно целое число минут от 1 до 999, например /time=20";
}

}  // namespace vorpex::app
