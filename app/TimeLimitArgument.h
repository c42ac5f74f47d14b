// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorpex::app {

inline constexpr std::int32_t kMaxTimeLimitMinutes = 999;

// The value of "/time=MINUTES": whole minutes from 1 to 999, in decimal digits and nothing
// else. None for anything else.
std::optional<std::int32_t> ParseTimeLimitMinutes(std::string_view value);

// What the error box says of a value that is not one (UTF-8).
std::string BadTimeLimitMessage(std::string_view value);

}  // namespace vorpex::app
