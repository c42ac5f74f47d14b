// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/records/LocalTime.h"

#include <cstdio>
#include <cstdlib>

namespace vorpex::platform {

// Shifts the moment by the offset UtcOffsetMinutes gives for it, splits the result into a date and
// a time of day, and prints both with that offset.
std::string LocalTimestamp(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const int offset = UtcOffsetMinutes(when);
    // floor rounds towards the past even before 1970, so the fields never go negative: at offset
    // 0, -1 ms becomes 23:59:59.999 of the day before.
    const auto local = floor<milliseconds>(when) + minutes(offset);
    const auto day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss time(local - day);
    char text[48];
    // The sign is printed apart from the digits, since -30 / 60 is 0 and would lose it: -30 prints
    // as -00:30.
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03d%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()),
                  static_cast<int>(time.subseconds().count()), offset < 0 ? '-' : '+',
                  std::abs(offset) / 60, std::abs(offset) % 60);
    return text;
}

}  // namespace vorpex::platform
