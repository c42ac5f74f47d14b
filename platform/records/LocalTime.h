// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

namespace vorpex::platform {

// The moment as local time with its offset from UTC, ISO 8601 to the millisecond:
// 2027-01-04T09:15:02.250+03:00.
std::string LocalTimestamp(std::chrono::system_clock::time_point when);

// The offset from UTC in minutes that local time had at that moment.
int UtcOffsetMinutes(std::chrono::system_clock::time_point when);

}  // namespace vorpex::platform
