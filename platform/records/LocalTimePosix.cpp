// SPDX-License-Identifier: GPL-3.0-or-later
#include <ctime>

#include "platform/records/LocalTime.h"

namespace vorpex::platform {

// Uses the tm_gmtoff that localtime_r fills in, seconds east of UTC: 10800 gives 180; a failed
// conversion counts as UTC.
int UtcOffsetMinutes(std::chrono::system_clock::time_point when) {
    const time_t seconds = std::chrono::system_clock::to_time_t(when);
    tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace vorpex::platform
